#pragma once

/// The layers that nodes stand on. Which of them meet is the only thing that keeps units from fighting their friends.
namespace Zentoria::Content::GameLayers {

inline constexpr int Ground = 1;          ///< Terrain, for rays and the navigation mesh. Meets nothing.
inline constexpr int Obstacle = 2;        ///< Walls and closed gates, likewise.
inline constexpr int Player = 3;          ///< The hunter's body, and his other triggers.
inline constexpr int Enemy = 4;           ///< Enemies' bodies.
inline constexpr int AllyBullet = 5;      ///< The hunter's bullets and range: meets `Enemy` and `Harvestable`.
inline constexpr int EnemyBullet = 6;     ///< Enemies' bullets and sight: meets `Player`.
inline constexpr int Harvestable = 7;     ///< Trees, rocks and grass.
inline constexpr int Place = 8;           ///< Whatever the hunter walks into: pickups, pads, areas. Meets `Player`.
inline constexpr int Highlight = 9;       ///< The hunter's sphere within which pickups light up.
inline constexpr int Highlightable = 10;  ///< What lights up in it: meets `Highlight` only.

/// Names the layers and says which meet.
void Register();

}  // namespace Zentoria::Content::GameLayers
