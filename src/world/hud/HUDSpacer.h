#pragma once

#include <optional>
#include <vector>

#include "Zentoria.h"
#include "runtime/LateOrder.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class HUDStack;

/// Keeps the hunter's HUD readable among the other labels on the screen, once all have followed their places. His HUD
/// climbs over the buttons in the world that it would cover; the HUDs of enemies and the yielding signs of the world
/// climb over his. Each rises at once and settles back gently.
class HUDSpacer final : public BehaviourBase {
public:
    static constexpr int LateUpdateOrder = LateOrder::Spacing;
    static constexpr float Gap = 4.0f;     ///< Pixels between a label and the one that it climbed over.
    static constexpr float Glide = 14.0f;  ///< The share of the way down that a lift makes in a second of real time.
    /// Canvas units between the points that two HUDs follow beyond which they cannot meet, however they are lifted.
    static constexpr float Reach = 300.0f;

    /// The stack found under an enemy's HUD, which is looked up again only when another node takes the HUD's place.
    struct CachedStack {
        const Node* hud = nullptr;
        Ref<HUDStack> stack;
    };

private:
    void LateUpdate() override;

    /// The hunter's HUD where it goes this frame; none when it does not show.
    std::optional<Rect> PlaceHunter(float step);
    void PlaceEnemies(const std::optional<Rect>& hunter, float step);
    static void PlaceYielding(const std::optional<Rect>& hunter, float step);

    Vec2 _hunterAnchor;                     ///< The point that his HUD follows, in canvas units.
    std::vector<CachedStack> _enemyStacks;  ///< Side by side with the HUDs of enemies.
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
