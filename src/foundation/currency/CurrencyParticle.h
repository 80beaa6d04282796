#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Quillfen.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Quillfen::UI {

/// One flying icon of a `CurrencyEffector`. A property whose part is missing reads as zero and ignores writes.
class CurrencyParticle : public Component {
public:
    /// Frees it and parks it out of sight. Its node stays active.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    SpritePtr IconSprite() const;
    void SetIconSprite(SpritePtr sprite);
    float Alpha() const;
    void SetAlpha(float alpha);

    // Set by the template.
    Ref<RectTransform> _rectTransform;  ///< Anchored and pivoted at the centre.
    Ref<Image> _icon;
    Ref<CanvasGroup> _group;

private:
    bool _isUsed = false;
};

}  // namespace Quillfen::UI
