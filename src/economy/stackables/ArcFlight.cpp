/*
 * Moves a node along a straight line with a curve-shaped lift added, one step per frame, and calls
 * back once the node is on the destination.
 */
#include "economy/stackables/ArcFlight.h"

#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Stackable {

Routine Co_Fly(Node& flier, ArcFlight flight, Callback<> onArrival) {
    // An end whose node is destroyed on the way stays where it was last seen.
    const auto follow = [](const Ref<Node>& node, Vec3& position) {
        if (node) {
            // Written into the routine's own copy of the flight, which is how the last seen place
            // outlives the node.
            position = node->Position();
        }
        return position;
    };

    // A duration of 0 goes straight to the destination and never divides by it.
    for (float elapsed = 0.0f; elapsed < flight.duration; elapsed += TimeManager::deltaTime()) {
        const float t = elapsed / flight.duration;
        const float lift = SO_ConfigData::Instance().ItemPopOutYCurve.Evaluate(t) * flight.height;
        const Vec3 start = follow(flight.startTF, flight.startPos);
        const Vec3 end = follow(flight.destTF, flight.destPos);
        flier.SetPosition(Math::Lerp(start, end, t) + Math::Up * lift);
        co_await NextFrame();
    }
    flier.SetPosition(follow(flight.destTF, flight.destPos));
    onArrival();
}

}  // namespace Zentoria::ArcadeWorld::Stackable
