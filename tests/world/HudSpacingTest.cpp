#include <random>

#include "battle/BattleManager.h"
#include "content/world/Layout.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "play/PlayTest.h"
#include "runtime/LateOrder.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"
#include "world/hud/CharacterHUDManager.h"
#include "world/hud/EnemyHUDCanvas.h"
#include "world/hud/HUDNeighbour.h"
#include "world/hud/HUDSpacer.h"
#include "world/hud/HUDStack.h"

namespace Zentoria {
namespace {

/// Where a label stands off its place, and whether it showed.
struct Placement {
    float lift = 0.0f;
    bool isPlaced = false;
};

/// Places every HUD and sign as the spacer would if it measured each of them every frame, and checks, a frame later,
/// that the spacer put them there. It runs just before the spacer, so that both see the same frame. Once the frame
/// has been laid out, it also checks that each HUD measured no taller than the layout made it: a part that the layout
/// had yet to size would have lifted HUDs that meet nothing.
class ReferenceSpacing final : public BehaviourBase {
public:
    static constexpr int LateUpdateOrder = LateOrder::Spacing - 1;
    static constexpr float Tolerance = 0.01f;       ///< Pixels.
    static constexpr float LayoutTolerance = 1.0f;  ///< Pixels.

    std::vector<std::string> mismatches;
    int comparedFrames = 0;
    int liftedFrames = 0;     ///< Frames in which some enemy's HUD or sign stood lifted.
    int dropsShown = 0;       ///< Times that an enemy's HUD began to show its drops.
    int firstDropsShown = 0;  ///< Of those, the first of each HUD while it was watched: a HUD new from its pool.
    int liftedHidden = 0;     ///< Times that an enemy's HUD hid while it stood lifted.

private:
    template <class T>
    using Placements = std::vector<std::pair<Ref<T>, Placement>>;

    void OnCreate() override { Application::OnDraw() += {this, &ReferenceSpacing::CompareWithLayout}; }
    void OnDestroy() override { Application::OnDraw() -= {this, &ReferenceSpacing::CompareWithLayout}; }

    void CompareWithLayout() {
        for (const auto& [stack, measured, lift, number] : _measured) {
            const std::optional<Rect> laidOut = stack ? stack->RestingRect() : std::nullopt;
            // How much of a HUD the edge of the screen cuts off changes with its lift, which the spacer has moved
            // since: those are left out.
            if (laidOut && !IsCut(Raised(measured, lift)) && !IsCut(Raised(*laidOut, stack->Lift())) &&
                measured.Height() > laidOut->Height() + LayoutTolerance) {
                mismatches.push_back(fmt::format(
                    "frame {}: the HUD {} (number {}) measures {:.2f} px tall, and is laid "
                    "out {:.2f}",
                    comparedFrames, stack->GetNode().Parent()->Path(), number, measured.Height(), laidOut->Height()));
            }
        }
        _measured.clear();
    }

    /// Counts the drops that an enemy's HUD begins to show.
    void NoteDrops(const Node& hud) {
        const EnemyHUDCanvas* canvas = hud.Get<EnemyHUDCanvas>();
        const bool isShown = canvas != nullptr && canvas->_dropItemList->Visible();
        const auto seen = std::ranges::find(_showingDrops, &hud);
        if (isShown && seen == _showingDrops.end()) {
            ++dropsShown;
            if (std::ranges::find(_showedDrops, &hud) == _showedDrops.end()) {
                ++firstDropsShown;
                _showedDrops.push_back(&hud);
            }
            _showingDrops.push_back(&hud);
        } else if (!isShown && seen != _showingDrops.end()) {
            _showingDrops.erase(seen);
        }
    }

    void LateUpdate() override {
        Compare(_stacks, "HUD");
        Compare(_signs, "sign");
        ++comparedFrames;
        const float step = std::min(1.0f, Time::UnscaledDelta() * HUDSpacer::Glide);
        const CharacterHUDManager* manager = CharacterHUDManager::Instance();
        Placements<HUDStack> stacks;
        const std::optional<Rect> hunter = PlaceHunter(*manager->_tf_playerHUD_Parent, step, stacks);
        const bool isEnemyLifted = PlaceEnemies(*manager->_tf_enemyHUD_Parent, hunter, step, stacks);
        const bool isSignLifted = PlaceSigns(hunter, step);
        liftedFrames += isEnemyLifted || isSignLifted ? 1 : 0;
        _stacks = std::move(stacks);
    }

    /// Also checks that none reaches below its point. Whether any stands lifted.
    bool PlaceEnemies(const Node& huds, const std::optional<Rect>& hunter, float step, Placements<HUDStack>& stacks) {
        bool isAnyLifted = false;
        for (int number = 0; number < huds.ChildCount(); ++number) {
            const Node* hud = &huds.Child(number);
            HUDStack* stack = StackOf(*hud);
            if (stack == nullptr) {
                continue;
            }
            const std::optional<Rect> resting = stack->RestingRect();
            if (const float below = resting ? Canvas::Of(*hud)->ToScreen(*hud, {}).min.y - resting->min.y : 0.0f;
                below > Tolerance) {
                mismatches.push_back(fmt::format("frame {}: the HUD {} reaches {:.2f} px below its point",
                                                 comparedFrames, stack->GetNode().Path(), below));
            }
            NoteDrops(*hud);
            if (resting) {
                _measured.push_back({*stack, *resting, stack->Lift(), number});
            }
            const float lift = resting && hunter ? ClimbOver(*resting, *hunter) : 0.0f;
            Placement placement = Before(_stacks, *stack);
            liftedHidden += !resting && placement.isPlaced && placement.lift > 0.0f ? 1 : 0;
            placement.lift = resting && placement.isPlaced ? Glided(placement.lift, lift, step) : lift;
            placement.isPlaced = resting.has_value();
            isAnyLifted = isAnyLifted || placement.lift > 0.0f;
            stacks.emplace_back(*stack, placement);
        }
        return isAnyLifted;
    }

    /// Whether any stands lifted.
    bool PlaceSigns(const std::optional<Rect>& hunter, float step) {
        bool isAnyLifted = false;
        Placements<HUDNeighbour> signs;
        for (const Ref<HUDNeighbour>& sign : HUDNeighbour::All()) {
            if (sign && sign->_role == HUDNeighbour::Role::Yielding) {
                const std::optional<Rect> shown = Interface::VisibleTreeRect(sign->GetNode(), UnderEmpty);
                const float lift = shown && hunter ? ClimbOver(Raised(*shown, -sign->Lift()), *hunter) : 0.0f;
                Placement placement = Before(_signs, *sign);
                placement.lift = placement.isPlaced ? Glided(placement.lift, lift, step) : lift;
                placement.isPlaced = shown.has_value();
                isAnyLifted = isAnyLifted || placement.lift > 0.0f;
                signs.emplace_back(*sign, placement);
            }
        }
        _signs = std::move(signs);
        return isAnyLifted;
    }

    std::optional<Rect> PlaceHunter(const Node& huds, float step, Placements<HUDStack>& stacks) {
        for (const Node* hud : huds.Children()) {
            HUDStack* stack = StackOf(*hud);
            if (stack == nullptr) {
                continue;
            }
            const std::optional<Rect> resting = stack->RestingRect();
            Placement placement = Before(_stacks, *stack);
            if (!resting) {
                stacks.emplace_back(*stack, Placement{});
                continue;
            }
            _measured.push_back({*stack, *resting, stack->Lift(), 0});
            float lift = 0.0f;
            for (const Ref<HUDNeighbour>& neighbour : HUDNeighbour::All()) {
                if (neighbour && neighbour->_role == HUDNeighbour::Role::KeptClear &&
                    Interface::IsVisible(neighbour->GetNode())) {
                    lift = std::max(
                        lift,
                        ClimbOver(*resting, Interface::VisibleTreeRect(neighbour->GetNode(), UnderEmpty).value()));
                }
            }
            placement.lift = placement.isPlaced ? Glided(placement.lift, lift, step) : lift;
            placement.isPlaced = true;
            stacks.emplace_back(*stack, placement);
            return Raised(*resting, lift);
        }
        return std::nullopt;
    }

    /// A label not seen in the frame before starts where it stands.
    template <class T>
    static Placement Before(const Placements<T>& before, const T& label) {
        const auto seen = std::ranges::find_if(before, [&](const auto& each) { return each.first.Get() == &label; });
        return seen != before.end() ? seen->second : Placement{label.Lift(), label.IsPlaced()};
    }

    template <class T>
    void Compare(const Placements<T>& expected, std::string_view kind) {
        for (const auto& [label, placement] : expected) {
            if (label && std::abs(label->Lift() - placement.lift) > Tolerance) {
                mismatches.push_back(fmt::format("frame {}: the {} {} stands {:.2f} px up, not {:.2f}", comparedFrames,
                                                 kind, label->GetNode().Path(), label->Lift(), placement.lift));
            }
        }
    }

    static HUDStack* StackOf(const Node& hud) { return hud.ChildCount() > 0 ? hud.Child(0).Get<HUDStack>() : nullptr; }
    static float ClimbOver(const Rect& rect, const Rect& below) {
        return rect.Overlaps(below) ? below.max.y + HUDSpacer::Gap - rect.min.y : 0.0f;
    }
    static float Glided(float from, float to, float step) {
        return to >= from || from - to < 0.5f ? to : from + (to - from) * step;
    }
    static bool IsCut(const Rect& shown) {
        const Vec2 screen(Screen::Size());
        return shown.min.x <= 0.0f || shown.min.y <= 0.0f || shown.max.x >= screen.x || shown.max.y >= screen.y;
    }
    static Rect Raised(Rect rect, float pixels) {
        rect.min.y += pixels;
        rect.max.y += pixels;
        return rect;
    }

    static constexpr Interface::TreeWalk UnderEmpty = Interface::TreeWalk::UnderEmpty;
    Placements<HUDStack> _stacks;
    Placements<HUDNeighbour> _signs;
    /// Where each HUD rests, as measured this frame, with its lift then and its place among its siblings.
    struct Measured {
        Ref<HUDStack> stack;
        Rect rect;
        float lift = 0.0f;
        int number = 0;
    };
    std::vector<Measured> _measured;
    std::vector<const Node*> _showingDrops;
    std::vector<const Node*> _showedDrops;
};

/// Monsters around the hunter in a clearing of the meadow, that take some blows to slay and are made up for when slain.
/// Slimes drop gold alone and mandragoras wood too, so that a HUD that served a slime shows a drop that it never
/// showed.
class Crowd {
public:
    explicit Crowd(std::uint32_t seed) : _random(seed) { _hunter.ForceMove(_clearing); }

    void Replenish() {
        if (Math::Distance(_hunter.Position(), _clearing) > 2.0f * Radius) {
            _hunter.ForceMove(_clearing);
        }
        for (Ref<Enemy>& enemy : _enemies) {
            if (!enemy || !enemy->IsAlive()) {
                enemy = Spawn(Keys[std::uniform_int_distribution<std::size_t>(0, Keys.size() - 1)(_random)]);
            }
        }
    }

private:
    static constexpr std::array Keys{"CH1_Slime_2", "CH1_Mandragora", "CH1_Slime_2", "CH1_Slime_Elite"};
    static constexpr float Radius = 5.0f;
    static constexpr int BlowsToSlay = 12;

    Enemy* Spawn(std::string_view key) {
        std::uniform_real_distribution<float> share;
        const Vec3 at = _clearing + Math::FromHeading(share(_random) * 360.0f) * Radius * std::sqrt(share(_random));
        Enemy* const enemy = BattleManager::CreateEnemy(key);
        enemy->ForceMove(at);
        enemy->SetBirthPos(at);
        enemy->SetParentSpawnGroupPos(_clearing);
        enemy->OriginStat().SetMaxHp(_hunter.OriginStat().DPS() * BlowsToSlay);
        enemy->ResetFullHp();
        return enemy;
    }

    const Content::Layout::Region& _meadow = Content::Layout::RegionOf(1);
    const Vec3 _clearing = _meadow.OnGround(_meadow.FirstSite(Content::Layout::SiteKind::Elite).at);
    Player& _hunter = *Player::Instance();
    std::array<Ref<Enemy>, 12> _enemies;
    std::mt19937 _random;
};

// Level 11 with weapons at 10 and 7.
class HudSpacingTest : public PlayTest, public testing::WithParamInterface<int> {};

// The spacer passes over the HUDs that cannot meet the hunter's; that must not move any of them.
TEST_P(HudSpacingTest, EveryHUDAndSignStandsWhereMeasuringAllWouldPutIt) {
    StartFrom("trainings-uncounted");
    options.seed = GetParam();
    options.now = *DateTime::Parse("2026-04-21T12:00:00");
    Launch();
    auto& reference = Node::Create("ReferenceSpacing").Add<ReferenceSpacing>();
    std::mt19937 random(GetParam());
    Crowd crowd(GetParam());
    const Vec2 middle = Vec2(options.size) * 0.5f;
    // He darts about among them and stands to fight, so that their HUDs pass over and under his, and hide when he
    // leaves them be.
    for (int dart = 0; dart < 40; ++dart) {
        crowd.Replenish();
        const float heading = std::uniform_real_distribution<float>(0.0f, 2.0f * Math::Pi)(random);
        Game().Press(middle);
        Game().Move(middle + Vec2(std::cos(heading), std::sin(heading)) * 120.0f);
        Game().RunFrames(std::uniform_int_distribution(5, 30)(random));
        Game().Release();
        Game().RunFrames(std::uniform_int_distribution(20, 120)(random));
    }
    EXPECT_GT(reference.liftedFrames, 0) << "no HUD was ever lifted";
    EXPECT_GT(reference.firstDropsShown, 0) << "no HUD showed drops for the first time";
    EXPECT_GT(reference.dropsShown, reference.firstDropsShown) << "no HUD showed drops again";
    EXPECT_GT(reference.liftedHidden, 0) << "no HUD hid while lifted";
    EXPECT_THAT(reference.mismatches, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, HudSpacingTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace Zentoria
