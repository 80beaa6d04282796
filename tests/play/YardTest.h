#pragma once

#include "play/PlayTest.h"
#include "world/characters/player/Player.h"

namespace Zentoria {

/// The whole game on a level yard, 60 units square, in place of the world: for tests that must not depend on where
/// things stand there. It is empty but for one wall, 20 long, that runs along x with its near face at `WallZ`.
/// Its anchors are named "Start", "Home" and "Portal".
class YardTest : public PlayTest {
protected:
    static constexpr Vec3 StartPoint{1.0f, 0.0f, 1.0f};
    static constexpr Vec3 HomePoint{-8.0f, 0.0f, -8.0f};
    static constexpr Vec3 PortalPoint{8.0f, 0.0f, -8.0f};
    static constexpr float WallZ = 15.0f;

    YardTest();

    static Player& Hunter() { return *Player::Instance(); }
    /// Level distance from the hunter.
    static float DistanceTo(Vec3 point) { return Math::Length(Math::Flat(Hunter().Position() - point)); }

    /// Launches the game and waits until the hunter has stood up.
    void Begin();
    void WaitUntilIdle();
    /// Holds the joystick toward that direction of the world, then lets go.
    void Push(Vec3 direction, double seconds);
    /// Gives him a new weapon of that row as his main one.
    static void Arm(int weaponID = 1001);

    /// Adds to the yard while it is built. Set it before the launch.
    std::function<void(Node& yard)> furnish;

private:
    void Build(Node& root) const;
};

}  // namespace Zentoria
