/*
 * Defines the properties a clip can key, each as a kind, a way to find its owner on a node, a
 * reader and a writer. The reader captures the rest value, and the writer combines it with the
 * keyed value or ignores it. Readers and writers cast the owner without a check, so they must be
 * paired with the finder that supplies the right type.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

Object* Itself(Node& node) {
    return &node;
}

Node& AsNode(Object& owner) {
    return static_cast<Node&>(owner);
}

Vec4 ReadPosition(Object& owner) {
    const Node& node = AsNode(owner);
    const Vec3 position = node.LocalPosition();
    // For a node with a rectangle, x and y come from the anchored position, which is also what
    // `WritePosition` sets; keyed z has no effect there.
    return {node.GetRect() != nullptr ? Vec3(node.GetRect()->AnchoredPosition(), position.z) : position, 0.0f};
}

void WritePosition(Object& owner, const Vec4& rest, const Vec4& offset) {
    Node& node = AsNode(owner);
    if (RectTransform* rect = node.GetRect()) {
        rect->SetAnchoredPosition(Vec2(rest + offset));
    } else {
        node.SetLocalPosition(Vec3(rest + offset));
    }
}

Vec4 ReadRotation(Object& owner) {
    const Quat& rotation = AsNode(owner).LocalRotation();
    // Stored as x, y, z, w, whereas the `Quat` built in `WriteRotation` takes w first.
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Most keys turn about one axis, which takes a third of the trigonometry.
Quat FromDegrees(const Vec4& degrees) {
    Quat turn = Math::Identity;
    // Multiplying in the order y, x, z means that a vector is turned about z first, then x, then
    // y. A quaternion holds half the angle: 90 degrees about y gives about 0.707 for both w and y.
    for (const int axis : {1, 0, 2}) {
        if (degrees[axis] != 0.0f) {
            const float half = degrees[axis] * (Math::DegToRad * 0.5f);
            Vec3 vector;
            vector[axis] = std::sin(half);
            turn = turn * Quat(std::cos(half), vector);
        }
    }
    return turn;
}

void WriteRotation(Object& owner, const Vec4& rest, const Vec4& degrees) {
    // Rest stands on the left, so the keyed turn happens in the node's resting frame, and zero
    // degrees gives rest back.
    AsNode(owner).SetLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) * FromDegrees(degrees));
}

Object* FindColored(Node& node) {
    Object* graphic = node.Get<Graphic>();
    // A graphic wins over a renderer. With neither the result is null, and the pose marks the
    // channel as missing.
    return graphic != nullptr ? graphic : node.Get<Renderer>();
}

Object* FindFading(Node& node) {
    // A canvas group comes first, so its own alpha is keyed and the graphic's colour is left
    // alone.
    Object* group = node.Get<CanvasGroup>();
    return group != nullptr ? group : FindColored(node);
}

Color ColorOf(Object& owner) {
    const auto* graphic = dynamic_cast<Graphic*>(&owner);
    // Whatever is not a `Graphic` must be a `Renderer` here, which holds for owners that come from
    // `FindColored`.
    return graphic != nullptr ? graphic->GetColor() : static_cast<Renderer&>(owner).GetColor();
}

void SetColorOf(Object& owner, Color color) {
    if (auto* graphic = dynamic_cast<Graphic*>(&owner)) {
        graphic->SetColor(color);
    } else {
        static_cast<Renderer&>(owner).SetColor(color);
    }
}

Vec4 ReadTint(Object& owner) {
    const Color color = ColorOf(owner);
    return {color.r, color.g, color.b, color.a};
}

Vec4 ReadAlpha(Object& owner) {
    const auto* group = dynamic_cast<CanvasGroup*>(&owner);
    return Vec4(group != nullptr ? group->Alpha() : ColorOf(owner).a);
}

void WriteAlpha(Object& owner, const Vec4& /*rest*/, const Vec4& alpha) {
    if (auto* group = dynamic_cast<CanvasGroup*>(&owner)) {
        group->SetAlpha(alpha.x);
    } else {
        // Reads the present colour at each write, so red, green and blue set elsewhere survive.
        SetColorOf(owner, ColorOf(owner).WithAlpha(Math::Clamp01(alpha.x)));
    }
}

}  // namespace

// These are constant-initialized, so they are usable before any dynamic initialization runs. They
// are also told apart by address, as `AnimatedPose::Release` does with `Active`.
constinit const AnimatedProperty AnimatedProperty::Position{Kind::Offset, Itself, ReadPosition, WritePosition};

constinit const AnimatedProperty AnimatedProperty::Rotation{Kind::Angles, Itself, ReadRotation, WriteRotation};

// The factor works per axis: a rest scale of (2, 1, 1) keyed with 1.5 on each axis gives (3, 1.5,
// 1.5).
constinit const AnimatedProperty AnimatedProperty::Scale{
    Kind::Factor, Itself, [](Object& owner) { return Vec4(AsNode(owner).LocalScale(), 0.0f); },
    [](Object& owner, const Vec4& rest, const Vec4& factor) { AsNode(owner).SetLocalScale(Vec3(rest * factor)); }};

// Replaces the whole colour including alpha, so rest plays no part in the write.
constinit const AnimatedProperty AnimatedProperty::Tint{Kind::Absolute, FindColored, ReadTint,
                                                        [](Object& owner, const Vec4&, const Vec4& color) {
                                                            SetColorOf(owner, {color.x, color.y, color.z, color.w});
                                                        }};

constinit const AnimatedProperty AnimatedProperty::Alpha{Kind::Absolute, FindFading, ReadAlpha, WriteAlpha};

constinit const AnimatedProperty AnimatedProperty::Active{
    Kind::Flag, Itself, [](Object& owner) { return Vec4(AsNode(owner).IsActiveSelf() ? 1.0f : 0.0f); },
    [](Object& owner, const Vec4&, const Vec4& flag) { AsNode(owner).SetActive(flag.x != 0.0f); }};

}  // namespace Engine
