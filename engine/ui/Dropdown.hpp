#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Engine {

// A choice of one option from a list. A click opens the list below it: one item per option (copies of
// the template's toggle when a template is set, else plain items), the current one on; choosing an item
// sets the value and closes the list. onValueChanged reports real changes only, once per choice. The open
// list is a canvas of its own, drawn and hit above everything of its root canvas; under it a transparent
// blocker covers the root canvas, so a click elsewhere closes the list and reaches nothing else.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ZYVO_COMPONENT(Dropdown, Selectable)
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        OptionData() = default;
        OptionData(std::string text_, Sprite* image_ = nullptr) : text(std::move(text_)), image(image_) {}
    };
    Dropdown() = default;

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // An inactive object holding a toggle with a text below it: the item copied for each option.
    Ref<RectTransform> templateRect;

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // Empties the list; the value becomes 0 without a report.
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    // The sorting orders of the open list and of the blocker under it.
    static constexpr int ListSortingOrder = 30000;
    static constexpr int BlockerSortingOrder = ListSortingOrder - 1;
    // The open list's item toggles, in option order.
    std::vector<Toggle*> Items() const;

    Zyvo::Event<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDisable() override;

protected:
    void Set(int value, bool sendCallback);
    void OnSelectItem(int index);

private:
    int _value = 0;
    void CreateBlocker();

    // The open list; a copy starts closed.
    NotCopied<Ref<SceneObject>> _list;
    NotCopied<Ref<SceneObject>> _blocker;
    NotCopied<std::vector<Ref<Toggle>>> _items;
};

}  // namespace Zyvo::Engine
