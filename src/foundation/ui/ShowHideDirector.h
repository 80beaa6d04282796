#pragma once

#include <vector>

#include "foundation/Quillfen.h"

namespace Engine {
class Image;
class RawImage;
class CanvasGroup;
}  // namespace Engine

namespace Quillfen::UI {

/// Shows and hides a popup: it fades some of its parts and scales others between 0 and 1. It activates nothing.
class ShowHideDirector : public Component {
public:
    /// Asking again for what was last asked for does nothing, and never calls back. Asking for the opposite cuts the
    /// running change short, calling its callback first. On an inactive node the change is immediate.
    void Show(Callback<> doneCallback = nullptr, bool isImmediately = false);
    void Hide(Callback<> doneCallback = nullptr, bool isImmediately = false);

    /// What was last asked for.
    bool IsShown() const { return _isShown; }
    void SetDuration(float duration) { _duration = duration; }

    // Set by the template.
    std::vector<Ref<CanvasGroup>> _canvasGroupList;
    std::vector<Ref<RawImage>> _rawImageList;
    std::vector<Ref<Image>> _imageList;
    std::vector<Ref<Node>> _transforms;
    float _duration = 0.2f;
    Curve _curveForShow = Curve::Linear();  ///< Both lead from 0 to 1 and shape the scale only.
    Curve _curveForHide = Curve::Linear();

private:
    void Direct(bool show, Callback<> doneCallback, bool isImmediately);
    Routine Co_Directing(bool show);
    void Finish(bool show);
    void Apply(float alpha, float scale);

    RoutineHandle _coDirecting;
    Callback<> _doneCallback;
    bool _isSetToIsShown = false;
    bool _isShown = false;
};

}  // namespace Quillfen::UI
