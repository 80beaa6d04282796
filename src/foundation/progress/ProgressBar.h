#pragma once

#include "engine/render/Sprite.h"
#include "foundation/BehaviourBase.h"

namespace Engine {
class Image;
}

namespace Wexlon::Common::UI {

using namespace ::Engine;

/// The moving part of a progress view. It redraws only while it is active: one that was changed while inactive shows
/// its old picture until the next change or `ForceRefresh`.
class ProgressBarBase : public Quillfen::BehaviourBase {
public:
    float Progress() const { return _progress; }
    /// Clamped to 0..1; NaN counts as 0.
    void SetProgress(float progress);

    const SpritePtr& GetSprite() const;
    void SetSprite(SpritePtr sprite);
    Color GetColor() const;
    void SetColor(Color color);

    void Refresh();
    void ForceRefresh() { OnRefresh(); }

    /// The fraction that is drawn.
    float CalculateFillAmount() const { return _isReverseProgress ? 1.0f - _progress : _progress; }

    // Set by the template.
    Ref<RectTransform> RTF_Self;  ///< The size of the full bar.
    Ref<RectTransform> RTF_Image;
    Ref<Image> IMG_Image;
    bool _isReverseProgress = false;

protected:
    virtual void OnRefresh() = 0;

private:
    float _progress = 0.0f;
};

/// Fills its image, in the direction that the template gave it.
class ProgressBar_Filled : public ProgressBarBase {
protected:
    void OnRefresh() override;
};

enum class FillPivotType { Unknown = -1, Left, Right, Top, Bottom };

/// Uncovers its image, which keeps the size of the full bar, from one edge.
class ProgressBar_Masked : public ProgressBarBase {
public:
    FillPivotType Pivot() const { return _pivot; }
    /// Shows with the next redraw.
    void SetPivot(FillPivotType pivot) { _pivot = pivot; }

    /// The size of the part that shows.
    Vec2 CalculateSize() const;

    // Set by the template.
    Ref<RectTransform> RTF_Mask;  ///< Clips; a child of `RTF_Self` and the parent of `RTF_Image`.
    FillPivotType _pivot = FillPivotType::Left;

protected:
    void OnRefresh() override;
};

}  // namespace Wexlon::Common::UI
