#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

namespace Zyvo::Engine {

void Dropdown::Set(int value, bool sendCallback) {
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == _value) return;
    _value = v;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Raise(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = _value >= 0 && _value < static_cast<int>(options.size())
                                  ? &options[static_cast<std::size_t>(_value)]
                                  : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(shown ? shown->image.Get() : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

std::vector<Toggle*> Dropdown::Items() const {
    std::vector<Toggle*> out;
    for (const auto& item : _items) {
        if (item) out.push_back(item.Get());
    }
    return out;
}

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || _list) return;
    auto& own = static_cast<RectTransform&>(GetTransform());
    SceneObject& list = SceneObject::Create("Dropdown List");
    auto& listRect = list.AddComponent<RectTransform>();
    listRect.SetParent(&own, false);
    Rect area = own.GetRect();
    float itemHeight = area.height > 0 ? area.height : 20.0f;
    listRect.SetSizeDelta({area.width, itemHeight * static_cast<float>(options.size())});
    listRect.SetAnchoredPosition({0, -(area.height + itemHeight * static_cast<float>(options.size())) / 2});
    list.AddComponent<Canvas>([](Canvas& canvas) {
        canvas.overrideSorting = true;
        canvas.sortingOrder = ListSortingOrder;
    });
    list.AddComponent<GraphicRaycaster>();
    _list = &list;
    CreateBlocker();
    _items.clear();

    SceneObject* model = templateRect ? &templateRect->GetSceneObject() : nullptr;
    Toggle* modelToggle = model ? model->GetComponentInChildren<Toggle>(true) : nullptr;
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* item;
        if (modelToggle) {
            item = &Object::Instantiate(modelToggle->GetSceneObject(), &listRect, false);
            item->SetActive(true);
        } else {
            item = &SceneObject::Create("Item");
            item->AddComponent<RectTransform>().SetParent(&listRect, false);
            item->AddComponent<Image>();
            item->AddComponent<Toggle>();
            SceneObject& label = SceneObject::Create("Item Label");
            label.AddComponent<RectTransform>().SetParent(&item->GetTransform(), false);
            label.AddComponent<Text>().raycastTarget = false;
        }
        item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        auto& itemRect = static_cast<RectTransform&>(item->GetTransform());
        itemRect.SetSizeDelta({area.width, itemHeight});
        itemRect.SetAnchoredPosition(
            {0, itemHeight * (static_cast<float>(options.size()) / 2 - static_cast<float>(i) - 0.5f)});
        if (Text* label = item->GetComponentInChildren<Text>(true)) label->SetText(options[i].text);
        Toggle* toggle = item->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        toggle->onValueChanged.Add([this, index = static_cast<int>(i)](bool) { OnSelectItem(index); });
        _items.emplace_back(toggle);
    }
}

void Dropdown::CreateBlocker() {
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    if (!canvas) return;
    SceneObject& blocker = SceneObject::Create("Blocker");
    auto& rect = blocker.AddComponent<RectTransform>();
    rect.SetParent(&canvas->RootCanvas()->GetTransform(), false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    blocker.AddComponent<Canvas>([](Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = BlockerSortingOrder;
    });
    blocker.AddComponent<GraphicRaycaster>();
    blocker.AddComponent<Image>().color = Color::Clear();
    blocker.AddComponent<Button>().onClick.Add([self = Ref<Dropdown>(this)] {
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
    _blocker = &blocker;
}

void Dropdown::OnSelectItem(int index) {
    if (!_list) return;
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    for (Ref<SceneObject>* part : {&_list, &_blocker}) {
        if (SceneObject* object = part->Get()) {
            object->SetActive(false);
            Object::Destroy(object);
        }
        *part = nullptr;
    }
    _items.clear();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace Zyvo::Engine
