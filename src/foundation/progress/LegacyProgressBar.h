#pragma once

#include "engine/render/Sprite.h"
#include "foundation/BehaviourBase.h"

namespace Engine {
class ClipRect;
class Image;
}  // namespace Engine

namespace Wexlon::Common::Legacy {

using namespace ::Engine;

/// The older kind of bar. It applies every change at once, active or not.
class ProgressBarBase : public Quillfen::BehaviourBase {
public:
    float Percent() const { return _percent; }
    /// Stored clamped to 0..1; NaN counts as 0.
    virtual void SetProgress(float percent);

    const SpritePtr& Bar() const;
    void SetBar(SpritePtr sprite);
    Color BarColor() const;
    void SetBarColor(Color color);

    // Set by the template.
    bool _isReverse = false;
    Ref<Image> _imgBar;

private:
    float _percent = 0.0f;
};

/// Sets the fill amount of an image that the template made a filled one.
class ProgressBar : public ProgressBarBase {
public:
    void SetProgress(float percent) override;
};

/// Cuts its image by the padding of a clip rectangle. The cut follows the value as it was passed, unclamped.
class ProgressBar_Mask : public ProgressBarBase {
public:
    /// The edge that it fills from.
    enum class PivotType { Left, Right, Top, Bottom };

    void SetProgress(float percent) override;

    // Set by the template.
    Ref<RectTransform> _rtfSelf;  ///< The size of the full bar.
    Ref<ClipRect> _rectMask2D;
    PivotType _pivotType = PivotType::Left;
};

}  // namespace Wexlon::Common::Legacy
