#pragma once

#include <string_view>

#include "foundation/Quillfen.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quillfen::Core {

/// The full-screen panel that stands where a video would play. The app is paused for as long as it is open, so its
/// canvas must work while paused. It counts down by the real clock and can be closed at any time.
class PlaceholderAd : public Component {
public:
    static constexpr std::string_view ResourcePath = "LocalAds/FullScreen";
    static constexpr double CountdownSeconds = 3.0;

    /// `onClosed` learns whether the countdown had run out.
    void Open(bool hasReward, Callback<bool> onClosed);
    /// For the close button.
    void Close();

    // Set by the template.
    Ref<Text> _countdown;
    Ref<Image> _progress;  ///< Filled.
    Ref<Node> _doneMark;
    Ref<Text> _hint;

private:
    double RemainingSeconds() const;
    void Refresh();

    double _openedAt = 0.0;
    bool _hasReward = false;
    Callback<bool> _onClosed;
};

}  // namespace Quillfen::Core
