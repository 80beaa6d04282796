#pragma once

#include <optional>
#include <vector>

#include "Zentoria.h"

namespace Zentoria::Drive {

class Session;

/// Walks the hunter as a thumb does: it reads the world, but acts only on the joystick.
///
///     Walker walker(session);
///     while (walker.StepToward(prey.Position(), 1.5f) == Walker::Progress::Walking) {}
///     walker.Stop();
class Walker {
public:
    enum class Progress {
        Walking,
        Arrived,
        NoWay,    ///< He is as near as the ground lets him come. Ladders and jumps are not part of any path.
        Covered,  ///< Something lies over the whole joystick.
        Stuck,    ///< He has been steered for seconds and has not got anywhere.
    };

    explicit Walker(Session& session) : _session(session) {}

    /// Steers for one frame along the path to the goal. Only `Walking` has run a frame. `reach` is measured level.
    Progress StepToward(Vec3 goal, float reach);
    /// Steers for one frame in that direction of the world, whatever is in the way. False when it is covered.
    bool Steer(Vec3 direction);
    /// Lifts the thumb, if it is down.
    void Stop();

private:
    bool IsStuck(Vec3 position);

    Session& _session;
    std::optional<Vec2> _thumbOrigin;  ///< Where the thumb came down.
    std::vector<Vec3> _corners;
    Vec3 _landmark;  ///< Where he was when he last got somewhere.
    double _landmarkSeconds = 0.0;
};

}  // namespace Zentoria::Drive
