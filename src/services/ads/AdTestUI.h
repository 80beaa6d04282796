#pragma once

#include <string_view>

#include "foundation/Quillfen.h"

namespace Engine {
class Text;
}

namespace Quillfen::Ads {

/// The developer's panel for trying each ad format by hand. Three fingers on the loading screen open it.
class AdTestUI : public Component {
public:
    static constexpr std::string_view ResourcePath = "AdTestUI";

    /// Does nothing while the panel is open.
    static void Create();

    // For the buttons.
    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

    // Set by the template.
    Ref<Text> _log;

private:
    void OnCreate() override;

    void Append(std::string_view line);
    /// Says so in the log when it is not.
    bool IsManagerEnabled();

    static inline Ref<AdTestUI> _it;
};

}  // namespace Quillfen::Ads
