/*
 * Walks the bot towards a goal in short strides, over the nav mesh and through shortcuts where
 * needed. NextStop chooses the goal itself or the shortcut to take first, and Approach walks there
 * for a few frames and returns, so callers repeat it until it gives true.
 */
#include "drive/bot/Legs.h"

#include "drive/Session.h"
#include "drive/Walker.h"
#include "drive/Widgets.h"
#include "economy/interaction/ShortCutObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "world/characters/player/Player.h"
#include "world/characters/player/PlayerJoypad.h"

namespace Zentoria::Drive {

namespace {

// The longest plain walk in one call of Approach, after which the caller can choose again.
constexpr int StrideFrames = 20;
constexpr int SidestepFrames = 40;
constexpr float Nearby = 2.5f;  ///< A tree or a house keeps a path this far from its middle.

}  // namespace

bool Legs::Connects(Vec3 from, Vec3 to) {
    const NavMesh::PathStatus status = NavMesh::FindPath(from, to, _corners);
    const Vec3 end = _corners.empty() ? from : _corners.back();
    // A path that stops short still counts: an end 2 units from a tree will do, 3 will not, nor
    // will one a full unit above or below. _corners is overwritten by each call.
    return status != NavMesh::PathStatus::None && glm::distance(end, to) < Nearby && std::abs(end.y - to.y) < 1.0f;
}

std::optional<Vec3> Legs::NextStop(Vec3 goal) {
    const Vec3 here = Player::Existing()->Position();
    if (Connects(here, goal)) {
        return goal;
    }
    const std::vector<ShortCutObject*> ways = Scenes::FindAll<ShortCutObject>();
    const auto leadsThere = [&](const ShortCutObject* way) { return Connects(way->EndPoint(), goal); };
    // One shortcut is preferred to two in a row, and longer chains are not looked for.
    for (const bool direct : {true, false}) {
        for (const ShortCutObject* way : ways) {
            const auto follows = [&](const ShortCutObject* next) {
                return Connects(way->EndPoint(), next->StartPoint()) && leadsThere(next);
            };
            if (Connects(here, way->StartPoint()) && (direct ? leadsThere(way) : std::ranges::any_of(ways, follows))) {
                return way->GetNode().Position();
            }
        }
    }
    return std::nullopt;
}

bool Legs::CanReach(Vec3 goal) {
    return NextStop(goal).has_value();
}

bool Legs::Approach(Vec3 goal, float reach) {
    const Player& hunter = *Player::Existing();
    // With no way found he still heads straight for the goal.
    const Vec3 stop = NextStop(goal).value_or(goal);
    const bool isLast = stop == goal;
    for (int frame = 0; frame < StrideFrames; ++frame) {
        if (hunter.UsingShortCut()) {
            _walker.Stop();
            _session.RunUntil([&] { return !hunter.UsingShortCut(); }, 5.0);
            return false;
        }
        switch (_walker.StepToward(stop, isLast ? reach : 0.1f)) {
            case Walker::Progress::Walking: break;
            case Walker::Progress::Covered: Stand(0.2); return false;
            case Walker::Progress::Stuck:
                // Stepping sideways gets him round what blocks him before the next call.
                for (int side = 0; side < SidestepFrames; ++side) {
                    _walker.Steer(glm::cross(stop - hunter.Position(), Math::Up));
                }
                _walker.Stop();
                return false;
            // Reaching a shortcut is not arriving, so only the last stop gives true.
            default: Stand(Session::FrameSeconds); return isLast;
        }
    }
    return false;
}

bool Legs::IsCovered() {
    // An inactive joypad is looked up too, so that there is a node to test.
    return !Widgets::PressPoint(Scenes::FindFirst<PlayerJoypad>(Node::Search::IncludeInactive)->GetNode());
}

void Legs::Stand(double seconds) {
    _walker.Stop();
    _session.RunSeconds(seconds);
}

}  // namespace Zentoria::Drive
