#pragma once

#include <array>

#include "Zentoria.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Quillfen::Statics {
struct MilestonePresetData;
}

namespace Zentoria::Cheat {

/// Marks a scene's object as belonging to the cheats.
class CheatMono final : public Component {};

/// A tab of the cheat panel.
class CheatMenuItem final : public Component {
public:
    void Init(std::string_view text, Callback<> onClick);
    void ChangeSelect(bool isSelect) { _selected->SetActive(isSelect); }

    // Set by the template.
    Ref<Button> _button;
    Ref<Text> _label;
    Ref<Node> _selected;

private:
    void OnCreate() override { _button->OnClick += {this, &CheatMenuItem::OnClick}; }
    void OnClick();

    Callback<> _onClick;
};

/// A name and a value.
class PropertyInfoText final : public Component {
public:
    void SetSubject(std::string_view subject) { _name->SetText(subject); }
    void SetValue(std::string_view value) { _value->SetText(value); }

    // Set by the template.
    Ref<Text> _name;
    Ref<Text> _value;
};

/// A name and fields whose placeholders show the present values.
class PropertyInfoInputText final : public Component {
public:
    const std::string& Subject() const { return _name->GetText(); }
    void SetSubject(std::string_view subject) { _name->SetText(subject); }

    /// What was typed, or else the placeholder.
    std::string GetValue(int index = 0) const;
    template <class Number = int>
    std::optional<Number> GetNumber(int index = 0) const {
        return Strings::Parse<Number>(GetValue(index));
    }
    bool IsSameValue(int index = 0) const;
    /// None unless a number other than the placeholder was typed.
    std::optional<int> GetChangedNumber() const { return IsSameValue() ? std::nullopt : GetNumber(); }

    void SetDefaultValue(int index, std::int64_t value);
    void SetInputValue(int index, std::int64_t value);
    void ClearField();

    // Set by the template.
    Ref<Text> _name;
    std::vector<Ref<InputField>> _fields;
};

/// The button of one `MilestonePresetData` row. Each press draws its weapons anew.
class GrowthPreset final : public Component {
public:
    static constexpr int SlotCount = 6;

    void Init(const MilestonePresetData& data, Callback<const GrowthPreset&> onClick);
    void Release() { _button->OnClick.Clear(); }

    int PresetNo = 0;
    int PlayerLevel = 1;
    std::array<int, 10> AbilityLevels{1, 1, 1, 1};  ///< In the order of `E_AbilityType`.
    std::array<int, SlotCount> WeaponIds{};         ///< 0 for none.
    std::array<int, SlotCount> WeaponLevels{};

    // Set by the template.
    Ref<Button> _button;
    Ref<Text> _label;

private:
    void OnClick();

    const MilestonePresetData* _data = nullptr;
    Callback<const GrowthPreset&> _onClick;
};

}  // namespace Zentoria::Cheat
