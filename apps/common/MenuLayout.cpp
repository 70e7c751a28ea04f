/*
 * Gives menu objects their rectangles, backgrounds, colours and labels in code. LayOutMenu walks
 * the root's children and sends them to the toggle row, to a panel or to a single element. Panels
 * and folders stack their children through LayOutList and LayOutElement, which call each other
 * down the tree, and controls end up in LayOutControl. Heights are passed back up, so a parent
 * learns its size from what it holds. Parts that a control already has, such as a target graphic,
 * a toggle graphic or a text, are kept and not made again.
 */
#include "apps/common/MenuLayout.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/collaboration/UserUIElement.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/menus/MenuBase.hpp"
#include "apps/common/MenuTexts.hpp"
#include "apps/common/UiInput.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputModules.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

constexpr float PanelWidth = 400, PanelHeight = 560, PanelGap = 10;
constexpr float RowHeight = 34, TextHeight = 26, PictureHeight = 120, Gap = 4;
constexpr float ToggleWidth = 150, ToggleHeight = 44, ToggleGap = 6;
constexpr Engine::Color PanelColor{0.08f, 0.09f, 0.12f, 0.88f};
constexpr Engine::Color ControlColor{0.24f, 0.27f, 0.33f, 1};
constexpr Engine::Color OnColor{0.35f, 0.75f, 0.95f, 1};

// A new rectangle under `parent`, a blueprint part under a blueprint.
SceneObject& Child(std::string name, SceneObject& parent) {
    // A part has to be of the same sort as its parent, so a blueprint gets blueprint children and
    // a live object live ones.
    SceneObject& object = parent.IsBlueprint() ? SceneObject::CreateBlueprint(std::move(name))
                                               : SceneObject::Create(std::move(name));
    object.AddComponent<RectTransform>().SetParent(&parent.GetTransform(), false);
    return object;
}

// Callers can rely on getting a rectangle: an object whose transform is not a RectTransform has
// one added.
RectTransform& Rect(SceneObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) return *rect;
    return object.AddComponent<RectTransform>();
}

// At `y` below the top of the parent's rectangle (or of its bottom edge when `belowBottom`), centred.
void PlaceFromTop(SceneObject& object, float y, Vector2 size, bool belowBottom = false) {
    RectTransform& rect = Rect(object);
    // Anchor height 1 is the parent's top edge and 0 its bottom edge. The pivot is the object's
    // own top, so y = 10 puts that top 10 units below the chosen edge.
    const float edge = belowBottom ? 0.0f : 1.0f;
    rect.SetAnchorMin({0.5f, edge});
    rect.SetAnchorMax({0.5f, edge});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, -y});
}

}  // namespace

void FillParent(SceneObject& object) {
    RectTransform& rect = Rect(object);
    // With the anchors at opposite corners a size delta of zero means exactly the parent's size,
    // and the object follows when the parent is resized.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

namespace {

void Fill(SceneObject& object) { FillParent(object); }

bool IsPanel(const SceneObject& object) { return object.GetComponent<Shell::MenuBase>() != nullptr; }
bool IsControl(const SceneObject& object) { return object.GetComponent<Engine::Selectable>() != nullptr; }

// The colour is used only when the image is created; an image that is already there keeps its own.
Engine::Image& Background(SceneObject& object, Engine::Color color) {
    auto* image = object.GetComponent<Engine::Image>();
    if (!image) {
        image = &object.AddComponent<Engine::Image>();
        image->color = color;
    }
    return *image;
}

void StyleText(Engine::Text& text, Engine::TextAnchor alignment) {
    text.fontSize = 14;
    text.alignment = alignment;
}

// Declared ahead because LayOutElement and LayOutList call each other.
float LayOutList(SceneObject& container, float width, float top, bool belowBottom = false);

// Places a rectangle at (x, -y) from its parent's top left corner.
void PlaceAtTopLeft(SceneObject& object, float x, float y, Vector2 size) {
    RectTransform& rect = Rect(object);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, -y});
}

// A participant's row: the colour icon and the name on one line, the row's buttons side by side below.
float LayOutParticipantRow(SceneObject& row, float width, float y, bool belowBottom) {
    // 26 + 4 + 34 = 64: the name line, a gap and the button line.
    const float height = TextHeight + Gap + RowHeight;
    PlaceFromTop(row, y, {width, height}, belowBottom);
    Background(row, PanelColor).color = {0.13f, 0.14f, 0.18f, 1};
    std::vector<SceneObject*> controls;
    for (std::size_t i = 0; i < row.GetTransform().ChildCount(); ++i) {
        SceneObject& child = row.GetTransform().GetChild(i).GetSceneObject();
        // Controls are tested first because LayOutControl gives them an Image, so on a second pass
        // they could be taken for the icon.
        if (IsControl(child)) {
            controls.push_back(&child);
        } else if (auto* text = child.GetComponent<Engine::Text>()) {
            PlaceAtTopLeft(child, TextHeight + Gap, 0, {width - TextHeight - Gap, TextHeight});
            StyleText(*text, Engine::TextAnchor::MiddleLeft);
        } else if (child.GetComponent<Engine::Graphic>()) {
            PlaceAtTopLeft(child, 0, 0, {TextHeight, TextHeight});
        }
    }
    const float count = static_cast<float>(controls.size());
    // The gaps come off before the width is shared: three buttons in 380 get (380 - 8) / 3 = 124
    // each. A row without buttons skips the division.
    const float controlWidth = count > 0 ? (width - Gap * (count - 1)) / count : 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The empty size leaves the rectangle alone, so this call only styles the button; the next
        // one places it.
        LayOutControl(*controls[i], {}, {});
        PlaceAtTopLeft(*controls[i], static_cast<float>(i) * (controlWidth + Gap), TextHeight + Gap,
                       {controlWidth, RowHeight});
    }
    return height;
}

// One element of a list, its top `y` below the list's top; its height.
float LayOutElement(SceneObject& object, float width, float y, bool belowBottom) {
    // The tests go from the most specific to the most general, and the first that fits decides. A
    // participant's row has a background image and children, so further down it would be handled
    // as a folder.
    if (object.GetComponent<Collaboration::UserUIElement>())
        return LayOutParticipantRow(object, width, y, belowBottom);
    if (IsControl(object)) {
        // Placed before it is styled, because LayOutControl reads the control's width for whatever
        // hangs below it.
        PlaceFromTop(object, y, {width, RowHeight}, belowBottom);
        LayOutControl(object, {}, {});
        return RowHeight;
    }
    if (auto* text = object.GetComponent<Engine::Text>()) {
        PlaceFromTop(object, y, {width, TextHeight}, belowBottom);
        StyleText(*text, Engine::TextAnchor::MiddleLeft);
        return TextHeight;
    }
    // A graphic with children is not a picture but a folder with a background, and goes on to the
    // code below.
    if (object.GetComponent<Engine::Graphic>() && object.GetTransform().ChildCount() == 0) {
        PlaceFromTop(object, y, {width, PictureHeight}, belowBottom);
        return PictureHeight;
    }
    // A folder: its elements in turn.
    Rect(object);
    // The children come first, since the folder's own height is the sum of theirs.
    const float height = LayOutList(object, width, 0);
    PlaceFromTop(object, y, {width, height}, belowBottom);
    return height;
}

// The children that are not panels of their own, from `top` down; the height they take.
float LayOutList(SceneObject& container, float width, float top, bool belowBottom) {
    float y = top;
    for (std::size_t i = 0; i < container.GetTransform().ChildCount(); ++i) {
        SceneObject& child = container.GetTransform().GetChild(i).GetSceneObject();
        // Panels are skipped here because LayOutPanel and LayOutMenu place them on their own.
        if (IsPanel(child)) continue;
        y += LayOutElement(child, width, y, belowBottom) + Gap;
    }
    // Takes off the gap after the last element. Two controls from top = 10 leave y at 86, and 86 -
    // 10 - 4 = 72 is two rows and one gap. An empty list would give -4, so it is held at 0.
    return std::max(0.0f, y - top - Gap);
}

void LayOutPanel(SceneObject& panel, int depth, bool overScreen) {
    RectTransform& rect = Rect(panel);
    // Over the screen panels stand at its right, a panel's own panels to their left; in the world they start
    // left of the middle and go right.
    const float step = PanelWidth + PanelGap;
    // One step is 410. Over the screen depth 0 gives -210 from the right edge and depth 1 gives
    // -620; in the world they give -205 and 205 from the middle.
    const float x = overScreen ? -(PanelGap + PanelWidth / 2) - depth * step : -step / 2 + depth * step;
    const float anchorX = overScreen ? 1.0f : 0.5f;
    rect.SetAnchorMin({anchorX, 0.5f});
    rect.SetAnchorMax({anchorX, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({PanelWidth, PanelHeight});
    // Nested panels are laid out in the root's frame whatever their parent.
    rect.SetAnchoredPosition({x, overScreen ? 20.0f : 30.0f});
    Background(panel, PanelColor);
    // The content is 380 wide, which leaves a margin of 10 on each side of the panel, and starts
    // 10 below its top.
    LayOutList(panel, PanelWidth - 20, 10);
    for (std::size_t i = 0; i < panel.GetTransform().ChildCount(); ++i) {
        SceneObject& child = panel.GetTransform().GetChild(i).GetSceneObject();
        if (IsPanel(child)) LayOutPanel(child, depth + 1, overScreen);
    }
}

void LayOutRow(SceneObject& toggles, float available) {
    const std::size_t count = toggles.GetTransform().ChildCount();
    RectTransform& rect = Rect(toggles);
    // Toggles are 150 wide until they no longer fit. With 1260 available, ten of them get (1260 -
    // 54) / 10 = 120.6 each. An empty row is handled apart, as count - 1 would wrap around and the
    // division would be by zero.
    const float width = count
                            ? std::min(ToggleWidth, (available - ToggleGap * static_cast<float>(count - 1)) /
                                                        static_cast<float>(count))
                            : 0;
    const float total =
        static_cast<float>(count) * width + static_cast<float>(count ? count - 1 : 0) * ToggleGap;
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({total, ToggleHeight});
    rect.SetAnchoredPosition({0, 8});
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& toggle = toggles.GetTransform().GetChild(i).GetSceneObject();
        // The toggle's centre, measured from the middle of the row. Two toggles of 150 make a
        // total of 306, so the centres are at -78 and 78.
        const float x = -total / 2 + width / 2 + static_cast<float>(i) * (width + ToggleGap);
        LayOutControl(toggle, {x, 0}, {width, ToggleHeight});
    }
}

}  // namespace

Engine::Canvas& MakeCanvas(SceneObject& object, const MenuCanvas& kind) {
    RectTransform& rect = Rect(object);
    auto& canvas = object.AddComponent<Engine::Canvas>([&](Engine::Canvas& c) {
        c.renderMode = kind.mode;
        c.sortingOrder = kind.sortingOrder;
    });
    // The size and unit of `kind` count only in the world, where the canvas is laid out in its own
    // units and scaled down or up by `unit`.
    if (kind.mode == Engine::RenderMode::WorldSpace) {
        rect.SetSizeDelta(kind.size);
        rect.SetLocalScale({kind.unit, kind.unit, kind.unit});
    }
    object.AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

void LayOutControl(SceneObject& control, Vector2 position, Vector2 size) {
    // A width of zero means the caller places the control itself, and only the styling below is
    // done.
    if (size.x > 0) {
        RectTransform& rect = Rect(control);
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
    }
    auto* selectable = control.GetComponent<Engine::Selectable>();
    Engine::Image& background = Background(control, ControlColor);
    // A control that already has a target graphic keeps it along with its tints, so laying out a
    // menu again doesn't reset them.
    if (selectable && !selectable->TargetGraphic()) {
        selectable->SetTargetGraphic(&background);
        // The tint sets the background's colour itself.
        selectable->colors.normalColor = ControlColor;
        selectable->colors.highlightedColor = {0.32f, 0.36f, 0.44f, 1};
        selectable->colors.pressedColor = {0.18f, 0.20f, 0.25f, 1};
        selectable->colors.selectedColor = {0.28f, 0.31f, 0.38f, 1};
        selectable->colors.disabledColor = {0.20f, 0.21f, 0.24f, 0.6f};
    }
    // A toggle shows it is on with a bar along its left edge.
    if (auto* toggle = control.GetComponent<Engine::Toggle>(); toggle && !toggle->graphic) {
        SceneObject& bar = Child("On", control);
        RectTransform& barRect = Rect(bar);
        barRect.SetAnchorMin({0, 0});
        barRect.SetAnchorMax({0, 1});
        barRect.SetPivot({0, 0.5f});
        barRect.SetSizeDelta({6, 0});
        barRect.SetAnchoredPosition({0, 0});
        auto& image = bar.AddComponent<Engine::Image>();
        image.color = OnColor;
        // The bar must not catch the pointer, which is meant for the toggle under it.
        image.raycastTarget = false;
        toggle->graphic = &image;
        // The bar starts out matching the toggle's present state: opaque when on, fully
        // transparent when off.
        image.color.a = toggle->IsOn() ? 1.0f : 0.0f;
    }
    bool labelled = false;
    float below = 0;
    for (std::size_t i = 0; i < control.GetTransform().ChildCount(); ++i) {
        SceneObject& child = control.GetTransform().GetChild(i).GetSceneObject();
        // Without this the bar, a graphic with no children, would be taken for an icon below and
        // resized to 20 by 20.
        if (child.Name() == "On") continue;
        if (auto* text = child.GetComponent<Engine::Text>(); text && child.GetTransform().ChildCount() == 0) {
            Fill(child);
            StyleText(*text, Engine::TextAnchor::MiddleCenter);
            // Also a text still empty, which the control fills (a drop-down's option).
            labelled = true;
        } else if (auto* icon = child.GetComponent<Engine::Graphic>();
                   icon && child.GetTransform().ChildCount() == 0) {
            // An icon of the control, at its right end.
            RectTransform& rect = Rect(child);
            rect.SetAnchorMin({1, 0.5f});
            rect.SetAnchorMax({1, 0.5f});
            rect.SetPivot({1, 0.5f});
            rect.SetSizeDelta({20, 20});
            rect.SetAnchoredPosition({-8, 0});
            icon->color = OnColor;
            icon->raycastTarget = false;
        } else {
            // What opens from the control (a drop-down's list) hangs below it.
            below += LayOutElement(child, Rect(control).SizeDelta().x, below, true) + Gap;
        }
    }
    // A gallery's element shows its picture.
    if (!labelled && !control.GetComponent<Engine::Text>() &&
        !control.GetComponent<Shell::GalleryElement>()) {
        SceneObject& label = Child("Label", control);
        Fill(label);
        auto& text = label.AddComponent<Engine::Text>();
        StyleText(text, Engine::TextAnchor::MiddleCenter);
        text.raycastTarget = false;
        text.SetText(control.Name());
        LocaliseLabel(text, control.Name());
    }
}

void LayOutMenu(SceneObject& root) {
    auto* menu = root.GetComponent<Shell::MenuBase>();
    // Null when the root has no menu or the menu has no toggle row; no child then matches it.
    SceneObject* toggles =
        menu && menu->_submenuTogglesParent ? &menu->_submenuTogglesParent->GetSceneObject() : nullptr;
    const auto* canvas = root.GetComponent<Engine::Canvas>();
    // A root without a canvas is treated as lying over the screen.
    const bool overScreen = !canvas || canvas->renderMode != Engine::RenderMode::WorldSpace;
    // Over the screen the row takes the screen's width less a margin; in the world the canvas's.
    const float available = (overScreen ? 1280 : Rect(root).SizeDelta().x) - 20;
    for (std::size_t i = 0; i < root.GetTransform().ChildCount(); ++i) {
        SceneObject& child = root.GetTransform().GetChild(i).GetSceneObject();
        // Compared by address before the other tests, so the toggle row is recognised whatever
        // components it has.
        if (&child == toggles) {
            LayOutRow(child, available);
        } else if (IsPanel(child)) {
            LayOutPanel(child, 0, overScreen);
        } else {
            LayOutElement(child, PanelWidth - 20, 10, false);
        }
    }
}

Engine::EventSystem& AddEventSystem() {
    SceneObject& object = SceneObject::Create("EventSystem");
    auto& events = object.AddComponent<Engine::EventSystem>();
    // The input module takes its input from the shared UiInput instance, which is passed by
    // pointer.
    object.AddComponent<Engine::StandaloneInputModule>().SetInputOverride(&UiInput::Instance());
    return events;
}

}  // namespace Zyvo::FrontEnd
