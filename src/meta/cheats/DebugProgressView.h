#pragma once

#include "Zentoria.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::Common {

/// A bar that shows a value of 0..1 which any code may set while debugging. The cheat panel carries one.
class DebugProgressView final : public Component {
public:
    static inline Event<float> OnChangeProgress;

    static float Progress() { return _progress; }
    static void SetProgress(float progress) {
        _progress = progress;
        OnChangeProgress(progress);
    }

    // Set by the template.
    Ref<Wexlon::Common::UI::ProgressView> _progressView;

private:
    void Start() override { OnChangeProgress += {this, &DebugProgressView::ShowProgress}; }
    void OnDestroy() override { OnChangeProgress -= {this, &DebugProgressView::ShowProgress}; }

    void ShowProgress(float progress) {
        _progressView->SetProgress(progress);
        _progressView->SetText(Exrensions::SetFormat(progress * 100.0f, TextFormatType::Number_F1) + "%");
    }

    static inline float _progress = 0.0f;
};

}  // namespace Zentoria::Common
