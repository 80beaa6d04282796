#pragma once

#include <string_view>

#include "foundation/progress/LegacyProgressBar.h"

namespace Engine {
class Text;
}

namespace Wexlon::Common::Legacy {

/// A bar of the older kind on a background, with or without a label.
class ProgressView : public Quillfen::BehaviourBase {
public:
    float Progress() const { return _progressBar->Percent(); }
    void SetProgress(float progress) { _progressBar->SetProgress(progress); }

    const SpritePtr& BG() const;
    void SetBG(SpritePtr sprite);
    const SpritePtr& Bar() const { return _progressBar->Bar(); }
    void SetBar(SpritePtr sprite) { _progressBar->SetBar(std::move(sprite)); }
    Color BarColor() const { return _progressBar->BarColor(); }
    void SetBarColor(Color color) { _progressBar->SetBarColor(color); }

    // Without a label the text is empty and stays so.
    std::string_view GetText() const;
    void SetText(std::string_view text);
    void SetTextActive(bool isActive);

    RectTransform* rectTransform() const { return _rtfSelf; }

    // Set by the template.
    Ref<RectTransform> _rtfSelf;
    Ref<Image> _imgBg;
    Ref<Text> _tmpText;  ///< Optional.
    Ref<ProgressBarBase> _progressBar;
};

}  // namespace Wexlon::Common::Legacy
