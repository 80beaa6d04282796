#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite, tinted by the graphic's colour. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Sliced,  ///< The sprite's borders keep their size, or shrink in proportion when there is no room.
        Filled,  ///< Only a fraction shows. A sprite with borders is sliced too, so that bars keep their round ends.
    };

    /// Where a filled image grows from. The radial kinds start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);

    Type GetType() const { return _type; }
    void SetType(Type type);

    Fill FillMethod() const { return _fill; }
    void SetFillMethod(Fill fill);
    /// 0..1
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Fits an unsliced sprite into the rectangle instead of stretching it.
    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreservesAspect(bool preserves);
    /// Draws a sliced sprite's borders this much larger.
    void SetBorderScale(float scale);

    /// Gives the rectangle the sprite's own size; nothing happens without a sprite.
    void SetNativeSize();

    const Texture* GetTexture() const override;
    float PreferredSize(Axis axis) override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    SpritePtr _sprite;
    Type _type = Type::Simple;
    Fill _fill = Fill::FromLeft;
    float _fillAmount = 1.0f;
    float _borderScale = 1.0f;
    bool _preservesAspect = false;
};

}  // namespace Engine
