#pragma once

#include <vector>

#include "Zentoria.h"

namespace Zentoria::Drive {

class Session;
class Walker;

/// The bot's way about the world, ladders and stairs included.
class Legs {
public:
    Legs(Session& session, Walker& walker) : _session(session), _walker(walker) {}

    /// Walks toward the goal for a moment. True once he is within reach, or as near as he can come; he then stands.
    bool Approach(Vec3 goal, float reach);
    void Stand(double seconds);
    /// Whether a screen has opened over the joystick.
    static bool IsCovered();
    /// Whether there is a way, over at most one cliff down and one up.
    bool CanReach(Vec3 goal);

private:
    bool Connects(Vec3 from, Vec3 to);
    /// The goal, or the ladder to take first; none without a way.
    std::optional<Vec3> NextStop(Vec3 goal);

    Session& _session;
    Walker& _walker;
    std::vector<Vec3> _corners;
};

}  // namespace Zentoria::Drive
