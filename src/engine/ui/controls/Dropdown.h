#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

class RectTransform;
class ScrollView;
class Text;

/// A choice among texts. A click opens their list over everything else; a pick, a press beside it or the back key
/// closes it.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static constexpr int NoChoice = -1;

    Handle<Text> captionText;
    /// Holds a ScrollView whose content is a column that fits its height. The dropdown sizes and places it.
    Template listTemplate;
    /// Holds a Toggle, which is on for the chosen option, and a Text.
    Template itemTemplate;
    float maxListHeight = 720;

    /// After every real change, whether by the player or by SetValue.
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first of them, without notice.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// An index that no option has becomes NoChoice, which shows an empty caption.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const { return _popup != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddItem(SceneObject& content, int index);
    void PlaceList(RectTransform& list, const ScrollView& scroll) const;
    void CloseOnBackKey();
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = NoChoice;
    Handle<SceneObject> _popup;
};

} // namespace Engine
