#pragma once

#include <string_view>

#include "foundation/progress/ProgressBar.h"

namespace Engine {
class Text;
}

namespace Wexlon::Common::UI {

/// A bar on a background, with or without a label.
class ProgressView : public Quillfen::BehaviourBase {
public:
    void SetProgress(float progress) { _progressBar->SetProgress(progress); }
    void SetBarSprite(SpritePtr sprite) { _progressBar->SetSprite(std::move(sprite)); }
    void SetBarColor(Color color) { _progressBar->SetColor(color); }
    void SetBGSprite(SpritePtr sprite);
    /// Does nothing without a label.
    void SetText(std::string_view text);

    RectTransform* rectTransform() const { return RTF_Self; }

    // Set by the template.
    Ref<RectTransform> RTF_Self;
    Ref<Image> IMG_Bg;
    Ref<Text> LBL_Text;  ///< Optional.
    Ref<ProgressBarBase> _progressBar;
};

}  // namespace Wexlon::Common::UI
