#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button;
class Text;

/// Shows one of several options; a click opens the list of them all, over everything else.
class Dropdown : public Selectable {
public:
    // Set by the template.
    Ref<Text> _caption;
    /// Dresses the open list, which is already placed, and gives the parent for its entries.
    std::function<Node&(Node& list)> _buildList;
    std::function<Button&(Node& parent, const std::string& option, bool isChosen)> _buildEntry;
    float _listHeight = 480.0f;

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);

    /// The index of the chosen option, kept within the list; 0 when that is empty.
    int Value() const { return _value; }
    void SetValue(int index);
    /// The chosen option's text; empty when there is none.
    std::string_view CaptionText() const;

    bool IsOpen() const { return _popup; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _popup;
};

}  // namespace Engine
