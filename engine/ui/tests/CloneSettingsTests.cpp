/*
 * Checks that component settings survive cloning. A probe pairs a component's type name with a
 * function that changes its settings and one that turns them into text; two entries leave both
 * empty. Helpers for renderers, graphics and selectables are shared by the probes of types that
 * build on them. References point at objects in Targets, which must outlive the probes because the
 * lambdas capture it by reference. The single test gathers the probes and hands them to the shared
 * clone check.
 */
#include <gtest/gtest.h>

#include "engine/Assets.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/graphics/SpriteRenderer.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasView.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/InputModules.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

using namespace Zyvo::Engine;
using Testing::As;
using Testing::SettingsProbe;
using Testing::SettingsText;

namespace {

// Objects outside the blueprint that settings refer to; a clone keeps referring to them.
struct Targets {
    // Members are initialised in declaration order, so the texture must stay above the sprite made
    // from it, and the outside object above the text added to it.
    Material& material = Assets::Create<Material>("Standard");
    Texture2D& texture = Assets::Create<Texture2D>(2, 2);
    Sprite& sprite = Sprite::Create(&texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    Mesh& mesh = Assets::Create<Mesh>(Mesh::CreateQuad());
    RenderTexture& target = Assets::Create<RenderTexture>(64, 64, 24);
    SceneObject& outside = SceneObject::Create("Outside");
    Text& text = outside.AddComponent<Text>();
    // This image and the camera below sit on objects of their own, apart from the one that holds
    // the text.
    Image& image = SceneObject::Create("Outside image").AddComponent<Image>();
    Camera& camera = SceneObject::Create("Outside camera").AddComponent<Camera>();
};

// Covers just the part common to renderers, a material and a sorting order; probes for richer
// renderers call it first and then set their own fields.
void SetRenderer(Renderer& r, Targets& t) {
    r.SetSharedMaterial(&t.material);
    r.sortingOrder = 3;
}
// Reads the whole material list, so a clone with an extra or missing material would also show up.
std::string ReadRenderer(const Renderer& r) { return SettingsText(r.SharedMaterials(), r.sortingOrder); }

void SetGraphic(Graphic& g, Targets& t) {
    g.color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    g.raycastTarget = false;
    g.SetMaterial(&t.material);
    // Only maskable graphics have this field; for others the cast gives null and the step is
    // skipped.
    if (auto* m = dynamic_cast<MaskableGraphic*>(&g)) m->maskable = false;
}
std::string ReadGraphic(const Graphic& g) {
    auto* m = dynamic_cast<const MaskableGraphic*>(&g);
    // A graphic without the field reports a constant true, which keeps the text the same shape for
    // both kinds.
    return SettingsText(g.color, g.raycastTarget, g.GetMaterial(), m ? m->maskable : true);
}

// Gives the common selectable settings values other than their defaults, such as SpriteSwap in
// place of ColorTint and a fade of 0.5 in place of 0.1. A setting left at its default would look
// the same in a clone that had lost it.
void SetSelectable(Selectable& s, Targets& t) {
    s.transition = Selectable::Transition::SpriteSwap;
    s.colors.normalColor = Color(0.5f, 0.5f, 0.5f, 1);
    s.colors.pressedColor = Color(0.1f, 0.1f, 0.1f, 1);
    s.colors.colorMultiplier = 2;
    s.colors.fadeDuration = 0.5f;
    // Of the four sprites only the pressed one is set; the reader lists the others too, so a
    // reference landing in the wrong slot would be seen.
    s.spriteState.pressedSprite = &t.sprite;
    s.animationTriggers.pressedTrigger = "Down";
    s.navigation.mode = Navigation::Mode::Vertical;
    // Switching off may run a transition, and SpriteSwap is already chosen by now. The target
    // graphic is assigned afterwards, so that transition does not touch the outside image.
    s.SetInteractable(false);
    s.SetTargetGraphic(&t.image);
}
std::string ReadSelectable(const Selectable& s) {
    // Reads Interactable and not IsInteractable, so the result does not depend on canvas groups
    // above the object. The pointer and selection flags are left out because a copy starts without
    // them.
    return SettingsText(s.transition, s.colors.normalColor, s.colors.highlightedColor, s.colors.pressedColor,
                        s.colors.selectedColor, s.colors.disabledColor, s.colors.colorMultiplier,
                        s.colors.fadeDuration, s.spriteState.highlightedSprite, s.spriteState.pressedSprite,
                        s.spriteState.selectedSprite, s.spriteState.disabledSprite,
                        s.animationTriggers.normalTrigger, s.animationTriggers.highlightedTrigger,
                        s.animationTriggers.pressedTrigger, s.animationTriggers.selectedTrigger,
                        s.animationTriggers.disabledTrigger, s.navigation.mode, s.Interactable(),
                        s.TargetGraphic());
}

// Probes for the rendering components. A new setting needs a line in both lambdas of its probe:
// one that the reader leaves out never reaches the text, so its loss would go unnoticed.
std::vector<SettingsProbe> GraphicsProbes(Targets& t) {
    return {
        {"Zyvo.Engine.MeshFilter", [&t](Component& c) { As<MeshFilter>(c).SetSharedMesh(&t.mesh); },
         [](const Component& c) { return SettingsText(As<MeshFilter>(c).SharedMesh()); }},
        {"Zyvo.Engine.MeshRenderer", [&t](Component& c) { SetRenderer(As<Renderer>(c), t); },
         [](const Component& c) { return ReadRenderer(As<Renderer>(c)); }},
        {"Zyvo.Engine.ParticleSystemRenderer", [&t](Component& c) { SetRenderer(As<Renderer>(c), t); },
         [](const Component& c) { return ReadRenderer(As<Renderer>(c)); }},
        {"Zyvo.Engine.CanvasView", [&t](Component& c) { SetRenderer(As<Renderer>(c), t); },
         [](const Component& c) { return ReadRenderer(As<Renderer>(c)); }},
        {"Zyvo.Engine.LineRenderer",
         [&t](Component& c) {
             // The reader below joins the common renderer text with the line's own, so a loss in
             // either part changes the result.
             auto& l = As<LineRenderer>(c);
             SetRenderer(l, t);
             l.useWorldSpace = false;
             l.loop = true;
             // Start and end differ in width here and in colour below, so a clone that swapped or
             // merged the two ends would read differently.
             l.SetWidth(0.1f, 0.2f);
             l.widthMultiplier = 3;
             l.SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
             // Two points with six distinct coordinates make a lost, reordered or mixed-up
             // position visible in the text.
             l.SetPositions({{1, 2, 3}, {4, 5, 6}});
         },
         [](const Component& c) {
             auto& l = As<LineRenderer>(c);
             return ReadRenderer(l) + SettingsText(l.useWorldSpace, l.loop, l.startWidth, l.endWidth,
                                                   l.widthMultiplier, l.startColor, l.endColor,
                                                   l.GetPositions());
         }},
        {"Zyvo.Engine.SpriteRenderer",
         [&t](Component& c) {
             auto& s = As<SpriteRenderer>(c);
             SetRenderer(s, t);
             s.SetSprite(&t.sprite);
             // Four different channel values reveal a channel that is dropped or exchanged with
             // another.
             s.color = Color(0.2f, 0.4f, 0.6f, 0.8f);
             s.flipX = true;
             s.flipY = true;
         },
         [](const Component& c) {
             auto& s = As<SpriteRenderer>(c);
             return ReadRenderer(s) + SettingsText(s.GetSprite(), s.color, s.flipX, s.flipY);
         }},
        {"Zyvo.Engine.TextMesh",
         [&t](Component& c) {
             // The text mesh is set up as a renderer first; its own text, layout and colour fields
             // follow.
             auto& m = As<TextMesh>(c);
             SetRenderer(m, t);
             m.text = "Valve 3";
             m.fontSize = 20;
             m.characterSize = 0.5f;
             m.lineSpacing = 2;
             m.color = Color(0, 1, 0, 1);
             m.anchor = TextAnchor::MiddleCenter;
             m.alignment = TextAlignment::Right;
             m.raycastTarget = false;
         },
         [](const Component& c) {
             auto& m = As<TextMesh>(c);
             return ReadRenderer(m) + SettingsText(m.text, m.fontSize, m.characterSize, m.lineSpacing,
                                                   m.color, m.anchor, m.alignment, m.raycastTarget);
         }},
        {"Zyvo.Engine.Camera",
         [&t](Component& c) {
             auto& k = As<Camera>(c);
             k.fieldOfView = 40;
             k.nearClipPlane = 0.1f;
             k.farClipPlane = 50;
             k.orthographic = true;
             k.orthographicSize = 2;
             k.clearFlags = CameraClearFlags::SolidColor;
             k.backgroundColor = Color(1, 1, 0, 1);
             k.cullingMask = LayerMask::Of(3);
             k.depth = 2;
             // The right half of the view; the reader spells the rectangle out as its four
             // numbers.
             k.rect = Rect(0.5f, 0, 0.5f, 1);
             k.allowHDR = false;
             k.allowMSAA = false;
             k.SetTargetTexture(&t.target);
             // The 64 x 64 target is square, so an aspect of 2 cannot be mistaken for a ratio
             // taken from the texture.
             k.SetAspect(2);
         },
         [](const Component& c) {
             auto& k = As<Camera>(c);
             // The culling mask is compared through its raw value, and the target texture and
             // aspect through their getters.
             return SettingsText(k.fieldOfView, k.nearClipPlane, k.farClipPlane, k.orthographic,
                                 k.orthographicSize, k.clearFlags, k.backgroundColor, k.cullingMask.value,
                                 k.depth, k.rect.x, k.rect.y, k.rect.width, k.rect.height, k.allowHDR,
                                 k.allowMSAA, k.TargetTexture(), k.Aspect());
         }},
        {"Zyvo.Engine.Light",
         [](Component& c) {
             // Holds plain values and no references, so this probe captures nothing from Targets.
             auto& l = As<Light>(c);
             l.type = LightType::Spot;
             l.color = Color(1, 0.5f, 0, 1);
             l.intensity = 3;
             l.range = 4;
             l.spotAngle = 60;
             l.shadows = LightShadows::Soft;
         },
         [](const Component& c) {
             auto& l = As<Light>(c);
             return SettingsText(l.type, l.color, l.intensity, l.range, l.spotAngle, l.shadows);
         }},
        {"Zyvo.Engine.Animator",
         [](Component& c) {
             auto& a = As<Animator>(c);
             a.speed = 2;
             // The parameter has to exist before SetFloat gives it a value.
             a.AddParameter("open", AnimatorControllerParameterType::Float);
             a.SetFloat("open", 0.5f);
             a.AddState("Opening", 2, true);
         },
         [](const Component& c) {
             auto& a = As<Animator>(c);
             // A clone without the parameter reads as -1, which cannot be confused with the 0.5
             // set above, and GetFloat is not called for a name that is absent. The state is
             // looked up by hash on layer 0.
             return SettingsText(a.speed, a.ParameterCount(),
                                 a.HasParameter("open") ? a.GetFloat("open") : -1.0f,
                                 a.HasState(0, Animator::StringToHash("Opening")));
         }},
        {"Zyvo.Engine.ParticleSystem",
         [](Component& c) {
             auto& p = As<ParticleSystem>(c);
             // Taken by reference, so the assignments below change the particle system itself and
             // not a local copy.
             auto& main = p.main();
             main.duration = 2;
             main.loop = false;
             main.startDelay = 0.5f;
             main.startLifetime = 1;
             main.startSpeed = 2;
             main.startSize = 0.1f;
             main.startColor = Color(1, 0, 0, 1);
             main.gravityModifier = 0.3f;
             main.maxParticles = 10;
             main.playOnAwake = false;
             main.simulationSpace = ParticleSystemSimulationSpace::World;
             main.simulationSpeed = 2;
             p.emission().enabled = false;
             // The rate is set although emission is switched off, because both must be kept
             // independently; the shape below is treated the same way.
             p.emission().rateOverTime = 3;
             p.shape().enabled = false;
             p.shape().angle = 10;
             p.shape().radius = 2;
             p.randomSeed = 7;
         },
         [](const Component& c) {
             // The probe hands over a const component, while the module accessors are called on a
             // non-const one; the cast is used for reading only.
             auto& p = const_cast<ParticleSystem&>(As<ParticleSystem>(c));
             auto& m = p.main();
             return SettingsText(m.duration, m.loop, m.startDelay, m.startLifetime, m.startSpeed, m.startSize,
                                 m.startColor, m.gravityModifier, m.maxParticles, m.playOnAwake,
                                 m.simulationSpace, m.simulationSpeed, p.emission().enabled,
                                 p.emission().rateOverTime, p.shape().enabled, p.shape().angle,
                                 p.shape().radius, p.randomSeed);
         }},
    };
}

// Probes for the UI components, built like the graphics ones. Types derived from Selectable start
// from the shared selectable settings and add their own.
std::vector<SettingsProbe> UiProbes(Targets& t) {
    return {
        {"Zyvo.Engine.Text",
         [&t](Component& c) {
             auto& x = As<Text>(c);
             SetGraphic(x, t);
             // The text, font, size, style, alignment and wrapping options set here all differ
             // from the defaults in the class, for example 20 against a font size of 14.
             x.SetText("Pressure");
             x.font = "Mono";
             x.fontSize = 20;
             x.fontStyle = FontStyle::Bold;
             x.alignment = TextAnchor::LowerRight;
             x.supportRichText = false;
             x.resizeTextForBestFit = true;
             x.lineSpacing = 2;
             x.horizontalOverflow = HorizontalWrapMode::Overflow;
             x.verticalOverflow = VerticalWrapMode::Overflow;
         },
         [](const Component& c) {
             auto& x = As<Text>(c);
             // GetText returns the stored string, so the comparison does not depend on rich-text
             // stripping.
             return ReadGraphic(x) + SettingsText(x.GetText(), x.font, x.fontSize, x.fontStyle, x.alignment,
                                                  x.supportRichText, x.resizeTextForBestFit, x.lineSpacing,
                                                  x.horizontalOverflow, x.verticalOverflow);
         }},
        {"Zyvo.Engine.Image",
         [&t](Component& c) {
             auto& i = As<Image>(c);
             SetGraphic(i, t);
             i.SetSprite(&t.sprite);
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Horizontal;
             i.preserveAspect = true;
             i.fillClockwise = false;
             // A quarter is neither empty nor full, so falling back to either end would be
             // noticed.
             i.SetFillAmount(0.25f);
         },
         [](const Component& c) {
             auto& i = As<Image>(c);
             return ReadGraphic(i) + SettingsText(i.GetSprite(), i.type, i.fillMethod, i.preserveAspect,
                                                  i.fillClockwise, i.FillAmount());
         }},
        {"Zyvo.Engine.RawImage",
         [&t](Component& c) {
             auto& i = As<RawImage>(c);
             SetGraphic(i, t);
             i.SetTexture(&t.texture);
             // Offset and size differ, so swapping the two halves of the rectangle changes the
             // text.
             i.uvRect = Rect(0.5f, 0.5f, 0.25f, 0.25f);
         },
         [](const Component& c) {
             auto& i = As<RawImage>(c);
             return ReadGraphic(i) +
                    SettingsText(i.GetTexture(), i.uvRect.x, i.uvRect.y, i.uvRect.width, i.uvRect.height);
         }},
        {"Zyvo.Engine.Canvas",
         [&t](Component& c) {
             auto& k = As<Canvas>(c);
             k.renderMode = RenderMode::WorldSpace;
             k.planeDistance = 5;
             k.scaleFactor = 2;
             k.sortingOrder = 4;
             // The camera lives outside the object being cloned, so the clone's canvas should name
             // the same one.
             k.SetWorldCamera(&t.camera);
         },
         [](const Component& c) {
             auto& k = As<Canvas>(c);
             return SettingsText(k.renderMode, k.planeDistance, k.scaleFactor, k.sortingOrder,
                                 k.WorldCamera());
         }},
        {"Zyvo.Engine.CanvasGroup",
         [](Component& c) {
             auto& g = As<CanvasGroup>(c);
             g.alpha = 0.5f;
             g.interactable = false;
             g.blocksRaycasts = false;
             // The group's two switches and its parent rule are set apart from alpha, and the
             // reader reports the four values separately.
             g.ignoreParentGroups = true;
         },
         [](const Component& c) {
             auto& g = As<CanvasGroup>(c);
             return SettingsText(g.alpha, g.interactable, g.blocksRaycasts, g.ignoreParentGroups);
         }},
        {"Zyvo.Engine.Selectable", [&t](Component& c) { SetSelectable(As<Selectable>(c), t); },
         [](const Component& c) { return ReadSelectable(As<Selectable>(c)); }},
        {"Zyvo.Engine.Button", [&t](Component& c) { SetSelectable(As<Selectable>(c), t); },
         [](const Component& c) { return ReadSelectable(As<Selectable>(c)); }},
        {"Zyvo.Engine.Toggle",
         [&t](Component& c) {
             auto& g = As<Toggle>(c);
             SetSelectable(g, t);
             // Toggles start on, so negating gives off, a value the default cannot produce. The
             // quiet setter raises no event.
             g.SetIsOnWithoutNotify(!g.IsOn());
             // Assigned after the value changes, because changing it fades the graphic and would
             // otherwise hide the outside image.
             g.graphic = &t.image;
         },
         [](const Component& c) {
             auto& g = As<Toggle>(c);
             return ReadSelectable(g) + SettingsText(g.IsOn(), g.graphic);
         }},
        {"Zyvo.Engine.ToggleGroup", [](Component& c) { As<ToggleGroup>(c).allowSwitchOff = true; },
         [](const Component& c) { return SettingsText(As<ToggleGroup>(c).allowSwitchOff); }},
        {"Zyvo.Engine.Slider",
         [&t](Component& c) {
             auto& s = As<Slider>(c);
             SetSelectable(s, t);
             s.direction = Slider::Direction::TopToBottom;
             s.fillRect = t.text.GetComponent<RectTransform>();
             // Order matters from here on. The maximum is still 1 at this point, so the value 0
             // moves to 1; raising the maximum to 10 then makes room for the final 4. Setting 4
             // before that would clamp it to 1.
             s.SetMinValue(1);
             s.SetMaxValue(10);
             s.SetWholeNumbers(true);
             // Already a whole number, so rounding leaves it alone.
             s.SetValueWithoutNotify(4);
         },
         [](const Component& c) {
             auto& s = As<Slider>(c);
             // The handle is not set above but is read all the same, which checks that it stays
             // empty in the clone.
             return ReadSelectable(s) + SettingsText(s.direction, s.fillRect, s.handleRect, s.MinValue(),
                                                     s.MaxValue(), s.WholeNumbers(), s.Value());
         }},
        {"Zyvo.Engine.Dropdown",
         [&t](Component& c) {
             auto& d = As<Dropdown>(c);
             SetSelectable(d, t);
             // One option has an image and the other none, which covers both kinds of entry.
             d.options = {{"Low", {}}, {"High", &t.sprite}};
             d.captionText = &t.text;
             d.captionImage = &t.image;
             // The options come first, so that index 1 names an existing entry, the second one.
             d.SetValueWithoutNotify(1);
         },
         [](const Component& c) {
             auto& d = As<Dropdown>(c);
             std::string options;
             // Each option is flattened into text and image in list order, so a missing or
             // reordered entry alters the result.
             for (const auto& o : d.options) options += SettingsText(o.text, o.image);
             return ReadSelectable(d) + options +
                    SettingsText(d.captionText, d.captionImage, d.templateRect, d.Value());
         }},
        {"Zyvo.Engine.InputField",
         [&t](Component& c) {
             auto& f = As<InputField>(c);
             SetSelectable(f, t);
             // Two digits fit both the limit of 8 and the integer content type set below, so the
             // text suits the finished settings.
             f.SetTextWithoutNotify("42");
             f.characterLimit = 8;
             f.contentType = InputField::ContentType::IntegerNumber;
             f.lineType = InputField::LineType::MultiLineNewline;
             f.readOnly = true;
             f.textComponent = &t.text;
             f.placeholder = &t.image;
         },
         [](const Component& c) {
             auto& f = As<InputField>(c);
             // The text component and placeholder are compared as references to the outside
             // objects, not by what they contain.
             return ReadSelectable(f) + SettingsText(f.GetText(), f.characterLimit, f.contentType, f.lineType,
                                                     f.readOnly, f.textComponent, f.placeholder);
         }},
        {"Zyvo.Engine.GraphicRaycaster",
         [](Component& c) { As<GraphicRaycaster>(c).ignoreReversedGraphics = false; },
         [](const Component& c) { return SettingsText(As<GraphicRaycaster>(c).ignoreReversedGraphics); }},
        {"Zyvo.Engine.StandaloneInputModule", {}, {}},
        // The tests' own pointer log.
        {"Zyvo.Engine.UiTesting.PointerLog", {}, {}},
        {"Zyvo.Engine.EventSystem",
         [&t](Component& c) {
             // The first selected object is outside the clone as well, so the reference is
             // expected to carry over unchanged.
             auto& e = As<EventSystem>(c);
             e.pixelDragThreshold = 3;
             e.sendNavigationEvents = false;
             e.firstSelectedGameObject = &t.outside;
         },
         [](const Component& c) {
             auto& e = As<EventSystem>(c);
             return SettingsText(e.pixelDragThreshold, e.sendNavigationEvents, e.firstSelectedGameObject);
         }},
    };
}

}  // namespace

// Builds the targets inside a test world and checks the core, graphics and UI probes together in
// one pass.
TEST(CloneSettings, EveryGraphicsAndUiComponentKeepsItsSettingsInAClone) {
    Testing::World world;
    // Declared before the probes and alive until the end of the test, since their lambdas hold
    // references to it.
    Targets targets;
    std::vector<SettingsProbe> probes = Testing::CoreEngineProbes();
    // Appends both lists to the core ones; the order of the probes in the combined list carries no
    // meaning here.
    for (auto more : {GraphicsProbes(targets), UiProbes(targets)})
        probes.insert(probes.end(), more.begin(), more.end());
    // The prefix matches the start of the type names used in the probes above, including the
    // nested testing namespace.
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Engine.", probes);
}
