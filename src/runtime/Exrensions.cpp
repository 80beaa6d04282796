/*
 * Helpers for colours, scene changes, node transforms and plane geometry. Most are independent of
 * each other; the scene functions form a chain. LoadSceneAsync goes to an empty scene, frees
 * unused resources there and calls LoadSceneNext, which stops time until the wanted scene is
 * loaded. Both wait through AfterSceneLoad, which has room for one action at a time.
 */
#include "runtime/Exrensions.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"

namespace Zentoria::Common::Exrensions {

namespace {

// Works on a copy; the pointer to member lets one function serve x, y and z.
Vec3 With(Vec3 v, float Vec3::*coordinate, float value) {
    v.*coordinate = value;
    return v;
}

// The renderer may be destroyed between two frames, so the reference is tested again after each
// wait. A time of 0 or less skips the loop, and with it the division, and sets the final colour at
// once.
Routine Co_ColorTransition(Ref<Renderer> renderer, Color startColor, Color destColor, float time) {
    for (float elapsed = 0.0f; elapsed < time && renderer; elapsed += Time::Delta()) {
        renderer->SetColor(Math::Lerp(startColor, destColor, elapsed / time));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1. With a time of 1 and frames of 0.4 it shows 0, 0.4
    // and 0.8, and this sets the exact end.
    if (renderer) {
        renderer->SetColor(destColor);
    }
}

/// Runs `action` once, when the scene that is being loaded is there.
void AfterSceneLoad(Callback<> action) {
    // One slot for all callers: a second action given before the scene is there replaces the
    // first.
    static Callback<> waiting;
    static const Callback<int> listener = [](int) {
        Scenes::OnLoaded() -= listener;
        // The slot is emptied before the action runs, so the action can itself wait for another
        // scene, as LoadSceneNext does.
        std::exchange(waiting, nullptr)();
    };
    waiting = std::move(action);
    // Removing the listener before adding it keeps it registered only once, even if an earlier
    // wait is still open.
    Scenes::OnLoaded() -= listener;
    Scenes::OnLoaded() += listener;
}

}  // namespace

Color ParseColor_Hex(std::string_view text, float alpha) {
    text = Strings::Trim(text);
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // The whole text has to be hexadecimal digits that fit 32 bits. "FF8000" passes, while
    // "#FF8000", "0xFF8000" and an empty text throw.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    }
    return Color::Hex(rgb, alpha);
}

RoutineHandle ColorTransition(Renderer& renderer, Component& holder, Color startColor, Color destColor, float time) {
    return holder.StartRoutine(Co_ColorTransition(renderer, startColor, destColor, time));
}

bool RateCheck(float rate) {
    // With values spread evenly from 0 to 1, a rate of 0.25 succeeds about one time in four.
    return Random().Value() < rate;
}

// True means only that the empty scene is being loaded; whether the named one can be loaded shows
// later.
bool LoadSceneAsync(std::string_view name) {
    if (name.empty() || !Scenes::Load("EmptyScene")) {
        return false;
    }
    // The name is copied into the callback, because the caller's view may be gone by the time it
    // runs.
    AfterSceneLoad([name = std::string(name)] {
        Resources::UnloadUnused();
        LoadSceneNext(name);
    });
    return true;
}

// Time stops only if the load was accepted, so a refused name does not leave the game frozen. The
// wait is set up after Load returns and so counts on OnLoaded coming later.
void LoadSceneNext(std::string_view name) {
    if (Scenes::Load(name)) {
        Time::SetScale(0.0f);
        AfterSceneLoad([] { Time::SetScale(1.0f); });
    }
}

// Moves the rectangle back by as much as it sticks out past the margin. On one axis, with a canvas
// from 0 to 100, a margin of 5 and a rectangle from -10 to 20, it goes up by 15 and ends at 5 to
// 35.
void LimitPosition_RectInCanvas(RectTransform& self, const RectTransform& canvas, float marginPixelX,
                                float marginPixelY) {
    const auto worldRect = [](const RectTransform& rect) {
        const std::array<Vec3, 4> corners = rect.WorldCorners();
        return Rect{Vec2(corners[0]), Vec2(corners[2])};
    };
    const Rect inner = worldRect(self);
    const Rect outer = worldRect(canvas);
    // The margin is given in canvas units, while the corners are in world space.
    const Vec2 margin = Vec2(marginPixelX, marginPixelY) * Vec2(canvas.GetNode().WorldScale());
    const Vec2 up = glm::max(outer.min + margin - inner.min, 0.0f);
    const Vec2 down = glm::max(inner.max - (outer.max - margin), 0.0f);
    self.GetNode().SetPosition(AddXY(self.GetNode().Position(), up - down));
}

void SetLocalX(Node& node, float x) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vec3::x, x));
}

void SetLocalY(Node& node, float y) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vec3::y, y));
}

void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vec3::z, z));
}

// SetX, SetY and SetZ work on the world position, and AddX, AddY and AddZ build on them; the
// SetLocal functions work relative to the parent.
void SetX(Node& node, float x) {
    node.SetPosition(With(node.Position(), &Vec3::x, x));
}

void SetY(Node& node, float y) {
    node.SetPosition(With(node.Position(), &Vec3::y, y));
}

void SetZ(Node& node, float z) {
    node.SetPosition(With(node.Position(), &Vec3::z, z));
}

void SetScaleX(Node& node, float x) {
    node.SetLocalScale(With(node.LocalScale(), &Vec3::x, x));
}

void SetScaleY(Node& node, float y) {
    node.SetLocalScale(With(node.LocalScale(), &Vec3::y, y));
}

void SetScaleZ(Node& node, float z) {
    node.SetLocalScale(With(node.LocalScale(), &Vec3::z, z));
}

void AddX(Node& node, float x) {
    SetX(node, node.Position().x + x);
}

void AddY(Node& node, float y) {
    SetY(node, node.Position().y + y);
}

void AddZ(Node& node, float z) {
    SetZ(node, node.Position().z + z);
}

void SetScaleXYZ(Node& node, float x, float y, float z) {
    node.SetLocalScale({x, y, z});
}

void AddScaleX(Node& node, float x) {
    SetScaleX(node, node.LocalScale().x + x);
}

Node& ResetTRS(Node& node) {
    node.SetLocalPose(Math::Zero, Math::Identity, Math::One);
    return node;
}

// Copies the local pose, so nodes under different parents can still end up in different places in
// the world.
Node& SetTRS(Node& node, const Node& other) {
    node.SetLocalPose(other.LocalPosition(), other.LocalRotation(), other.LocalScale());
    return node;
}

void DeleteChildren(const Node& node) {
    for (Node* child : node.Children()) {
        child->Destroy();
    }
}

// Asks the node's own Find first and goes down into the children only if that fails, so a match
// there wins over one deeper in an early branch. Null if there is none.
Node* FindDeepChild(const Node& node, std::string_view name) {
    Node* found = node.Find(name);
    for (int i = 0; found == nullptr && i < node.ChildCount(); ++i) {
        found = FindDeepChild(node.Child(i), name);
    }
    return found;
}

// Compares squares and so needs no root. The bounds may come in either order and are themselves
// excluded: for 5 and 2, a length of 3 passes as 4 < 9 < 25.
bool MagnitudeIsBetweenThan(Vec3 v, float a, float b) {
    const float squared = Math::SqrLength(v);
    return std::min(a * a, b * b) < squared && squared < std::max(a * a, b * b);
}

bool Approximately(Vec3 v, Vec3 other) {
    return Math::Approximately(v.x, other.x) && Math::Approximately(v.y, other.y) && Math::Approximately(v.z, other.z);
}

// Turns from +x towards +y: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degree) {
    const float sine = std::sin(degree * Math::DegToRad);
    const float cosine = std::cos(degree * Math::DegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// Positive angles turn +x towards +z, and the height is kept: (1, 7, 0) by 90 degrees gives (0, 7,
// 1).
Vec3 RotateYAxis(Vec3 v, float degree) {
    const Vec2 turned = Rotate(xz(v), degree);
    return {turned.x, v.y, turned.y};
}

// The angle counts from +x: around (2, 3), a distance of 5 at 90 degrees gives (2, 8).
Vec2 Around(Vec2 point, float distance, float degree) {
    return point + Rotate({distance, 0.0f}, degree);
}

}  // namespace Zentoria::Common::Exrensions
