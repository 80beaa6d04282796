#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI::Util {

/// Multiplies its graphic by a gradient from `Color2` to `Color1`: upward at angle 0, to the right at 90. On a text
/// every letter gets all of it.
class UIGradient final : public MeshEffect {
public:
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;

        Vec2 operator*(Vec2 p) const { return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    };

    Color Color1() const { return _color1; }
    Color Color2() const { return _color2; }
    float Angle() const { return _angle; }
    /// Shifts the gradient along its direction, -1..1.
    float Pivot() const { return _pivot; }
    void SetColor1(Color color) { Set(color, _color2); }
    void SetColor2(Color color) { Set(_color1, color); }
    void SetAngle(float degrees) { Set(_color1, _color2, std::fmod(degrees, 360.0f)); }
    void SetPivot(float pivot);
    void Set(float angle) { SetAngle(angle); }
    void Set(Color color1, Color color2) { Set(color1, color2, _angle); }
    void Set(Color color1, Color color2, float angle);

    static Vec2 RotationDir(float angle);
    static Vec2 CompensateAspectRatio(const Rect& rect, Vec2 dir);
    /// The y of its product with a point is how far along the gradient that lies.
    static Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 dir);

    void ModifyMesh(GraphicMesh& mesh) override;

private:
    Color _color1;
    Color _color2;
    float _angle = 0.0f;
    float _pivot = 0.0f;
};

}  // namespace Quillfen::UI::Util
