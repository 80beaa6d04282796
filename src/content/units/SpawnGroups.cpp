/*
 * Turns a plan into a node that carries the spawn group with its enemy template, rings, countdown,
 * focus arrow, flying path and entry trigger. The rings, the countdown and the arrow are made
 * switched off and wait until something shows them. `UpdateSpawnRange` is called last, when the
 * radius, the rings and the trigger sphere are all in place.
 */
#include "content/units/SpawnGroups.h"

#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "content/kit/ui/Ui.h"
#include "content/units/UnitKit.h"
#include "content/units/Units.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/camera/BillBoarder.h"
#include "runtime/pools/EnemyPoolManager.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/hud/HUDNeighbour.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

constexpr float FlyingHeight = 2.0f;

// Half of the outline is given and mirrored. The tip lies at the origin, so the turn leaves it
// where it is, and the arrow points down at the place of its node.
const Model& ArrowModel() {
    static const Model arrow(
        shapes::Extrude(shapes::Symmetric({{0, 0}, {0.62f, 0.72f}, {0.26f, 0.72f}, {0.26f, 1.35f}}), 0.3f, 0.07f)
            .Gradient(palette::Gold, palette::Flame)
            .Turned(30, 0, 0),
        finish::Item);
    return arrow;
}

/// Drops in, bounces on the spot a few times and is gone.
AnimationClip FocusClip() {
    constexpr int bounces = 5;
    constexpr float bounceTime = 0.6f;
    constexpr float length = bounces * bounceTime;

    // Each bounce adds a key at the top and one at the bottom: the second has them at 0.6 and 0.9.
    // Easing out towards the top and in towards the bottom makes it slow above and fast below,
    // like a ball.
    Keys<Vec3> heights;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        const float start = static_cast<float>(bounce) * bounceTime;
        heights.push_back({start, Math::Up * 0.7f, Ease::Out});
        heights.push_back({start + bounceTime / 2, {}, Ease::In});
    }
    // Closes the last bounce, which would otherwise stay at the bottom from 2.7 to the end at 3.
    heights.push_back({length, Math::Up * 0.7f, Ease::Out});

    AnimationClip clip(length);
    // Full size is held from 0.25 to 2.75. The clip ends by switching "Arrow" off, and its first
    // key switches it on again for the next time.
    clip.Move("Arrow", heights)
        .Grow("Arrow", {{0, 0}, {0.25f, 1, Ease::Back}, {length - 0.25f, 1}, {length, 0, Ease::In}})
        .Activate("Arrow", {{0, true}, {length, false}});
    return clip;
}

Node& AddFocusArrow(Node& group, float height) {
    static const AnimationClip clip = FocusClip();

    // The holder is the switch and carries the player, while the clip works on the child, which it
    // finds by the name "Arrow". Turning the holder on starts the clip, so it must be off until
    // the arrow is wanted.
    Node& holder = group.AddChild("FocusArrow");
    holder.SetActive(false);
    ArrowModel().Build(holder.AddChild("Arrow", Math::Up * height));
    holder.Add<ClipPlayer>().AddClip("Point", clip).playOnEnable = true;
    return holder;
}

/// Floats above the clearing, higher than a hunter's bar and level, for he often waits right there.
Text& AddCountdown(Node& group) {
    Node& node = group.AddChild("Countdown", Math::Up * 3.4f);
    node.SetActive(false);
    // Brings a font size meant for the screen down to the world: 100 units of text become 1.1.
    node.SetLocalScale(0.011f);
    node.Add<BillBoarder>();
    auto& text = node.Add<WorldText>();
    text.SetFontSize(font::Large);
    Outline(text);
    node.Add<HUDNeighbour>()._role = HUDNeighbour::Role::Yielding;  // And higher still where they would meet.
    return text;
}

Node& AddHiddenRing(Node& group, std::string_view name, Color color, RingStyle style) {
    Node& ring = AddGroundRing(group, name, color, style).GetNode();
    ring.SetActive(false);
    return ring;
}

}  // namespace

EnemySpawnGroup& PlaceSpawnGroup(Node& parent, const SpawnGroupPlan& plan) {
    const bool isRanked = IsEliteOrBoss(plan.enemy);

    Node& node = parent.AddChild(plan.key, plan.position);
    auto& group = node.Add<EnemySpawnGroup>();
    // `RegisterEnemies` must have run before this, as it registers the templates under the same
    // path. A wrong enemy key then stops here, with both keys in the message, and not later when
    // something is to spawn.
    group._enemyOrigin = Template::Load(fmt::format("{}{}", EnemyPoolManager::TemplateFolder, plan.enemy));
    if (!group._enemyOrigin) {
        throw std::invalid_argument(fmt::format("The spawn group {} has no enemy {}", plan.key, plan.enemy));
    }
    group._maxSpawnCount = plan.count;
    group._boundaryDistance = plan.radius;
    group._isQuestFocusTarget = plan.isQuestFocusTarget;
    // The path decides, not the kind of enemy: a bat in a plan without a path is still hunted.
    group._isAutoHuntingTarget = !isRanked && plan.flyingPath.empty();

    group._enemyContainer = node.AddChild("Enemies");
    group._GO_rangeGuideSprite = AddHiddenRing(node, "HuntingRing", palette::Flame.WithAlpha(0.8f), RingStyle::Dashed);
    group._retreatRangeSprite = AddHiddenRing(node, "RetreatRing", palette::Danger.WithAlpha(0.7f), RingStyle::Dashed);
    group._TMP_respawnCoolTime = AddCountdown(node);
    // Over the level and bar of the elites and bosses, which stand higher than their heads.
    group._GO_focusArrow = AddFocusArrow(node, isRanked ? 4.6f : 1.8f);
    for (const Vec3& point : plan.flyingPath) {
        // The plan gives points in the parent's space, but these nodes are children of the group.
        // For a group at (10, 0, 5), the point (12, 0, 5) becomes (2, 2, 0).
        group._flyingPath.emplace_back(node.AddChild("PathPoint", point - plan.position + Math::Up * FlyingHeight));
    }

    node.SetLayer(GameLayers::Place);
    group._col_PlayerEnter = node.Add<SphereCollider>();
    group._col_PlayerEnter->SetTrigger(true);
    group.UpdateSpawnRange();
    return group;
}

}  // namespace Zentoria::Content
