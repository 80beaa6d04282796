#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace Engine {

/// One thing about a node that clips can key, and how to reach it. Values of every kind travel as four floats.
struct AnimatedProperty {
    /// How a keyed value relates to the rest value.
    enum class Kind : std::uint8_t { Offset, Angles, Factor, Absolute, Flag };

    Kind kind;
    /// The node itself or the component of it that has the property; null when there is none.
    Object* (*find)(Node& node);
    Vec4 (*read)(Object& owner);
    void (*write)(Object& owner, const Vec4& rest, const Vec4& value);

    static const AnimatedProperty Position;
    static const AnimatedProperty Rotation;
    static const AnimatedProperty Scale;
    static const AnimatedProperty Tint;
    static const AnimatedProperty Alpha;
    static const AnimatedProperty Active;

    template <class T>
    static const AnimatedProperty& Enabled() {
        static constexpr AnimatedProperty property{
            Kind::Flag, &Find<T>, [](Object& owner) { return Vec4(static_cast<T&>(owner).IsEnabled() ? 1.0f : 0.0f); },
            [](Object& owner, const Vec4&, const Vec4& value) { static_cast<T&>(owner).SetEnabled(value.x != 0.0f); }};
        return property;
    }

    template <class T, auto Getter, auto Setter>
    static const AnimatedProperty& Number() {
        static constexpr AnimatedProperty property{
            Kind::Absolute, &Find<T>, [](Object& owner) { return Vec4((static_cast<T&>(owner).*Getter)()); },
            [](Object& owner, const Vec4&, const Vec4& value) { (static_cast<T&>(owner).*Setter)(value.x); }};
        return property;
    }

private:
    template <class T>
    static Object* Find(Node& node) {
        return node.Get<T>();
    }
};

}  // namespace Engine
