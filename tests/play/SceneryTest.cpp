/*
 * Checks how scenery responds to the player: plants hide and sway by distance, pickups light up,
 * and pieces of a felled tree dissolve. The tests move the hunter, wait briefly for the components
 * to notice, and then read the state of models and renderers. Most run in the launched game and
 * search its scene graph, while the last one furnishes a small yard with plants of its own.
 */
#include "content/world/Layout.h"
#include "drive/Walker.h"
#include "economy/interaction/HarvestableObject.h"
#include "economy/stackables/StackableItem.h"
#include "economy/stackables/StackableItemPool.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneGraph.h"
#include "play/PlayTest.h"
#include "play/YardTest.h"
#include "runtime/scenery/BoingEnableManager.h"
#include "runtime/scenery/DissolveAnimPlayer.h"
#include "runtime/scenery/OutlinableObject.h"
#include "world/characters/player/Player.h"

namespace Zentoria {
namespace {

using namespace Content;

class SceneryTest : public PlayTest {
protected:
    static Player& Hunter() { return *Player::Instance(); }

    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (const Node* root : SceneGraph::Get().roots) {
            // Inactive nodes are included because hidden objects are part of what the tests look
            // for.
            std::ranges::copy(root->GetAllInChildren<T>(Node::Search::IncludeInactive), std::back_inserter(found));
        }
        return found;
    }

    static float DistanceTo(const Node& node) { return Math::Length(node.Position() - Hunter().Position()); }

    /// The plant of the region that stands nearest to ground that he can walk on, and that ground.
    static std::pair<BoingEnableManager*, Vec3> Wayside(const Layout::Region& region) {
        std::pair<BoingEnableManager*, Vec3> best{nullptr, {}};
        // Serves as both search radius and best distance so far, so it shrinks with each better
        // plant. If no plant has suitable ground within 1.6, the result keeps its null pointer,
        // which callers must check.
        float nearest = 1.6f;
        for (BoingEnableManager* plant : All<BoingEnableManager>()) {
            const Vec3 at = plant->GetNode().Position();
            const std::optional<Vec3> ground = NavMesh::Sample(at, nearest);
            // The height check rejects ground on another level. The bounds are flat, so their y is
            // compared with the world's z.
            if (ground && std::abs(ground->y - region.height) < 0.5f && region.bounds.min.x < at.x &&
                at.x < region.bounds.max.x && region.bounds.min.y < at.z && at.z < region.bounds.max.y &&
                Math::Length(Math::Flat(*ground - at)) < nearest) {
                nearest = Math::Length(Math::Flat(*ground - at));
                best = {plant, *ground};
            }
        }
        return best;
    }
};

TEST_F(SceneryTest, InEveryLandFarPlantsAreHiddenAndThoseThatHeBrushesSway) {
    Launch();
    for (const Layout::Region& region : Layout::Regions()) {
        SCOPED_TRACE(fmt::format("stage {}", region.stage));
        const auto [plant, wayside] = Wayside(region);
        ASSERT_NE(plant, nullptr) << "No plant stands by the way";
        Node& model = *plant->_model;
        // The pose is read before the hunter comes near, as the measure for both swaying and
        // standing still again.
        const Quat rest = model.LocalRotation();

        Hunter().ForceMove(wayside);
        Wait(0.3);
        ASSERT_LT(DistanceTo(plant->GetNode()), BoingEnableManager::EnableDistance);
        EXPECT_TRUE(plant->BoingEnable());
        EXPECT_GT(Math::Angle(model.LocalRotation(), rest), 1.0f) << "It does not sway";

        // Plants within half a unit of a limit are not judged, since a small difference in
        // position could tip them either way. The count makes sure that the loop had enough
        // visible plants to check.
        int near = 0;
        for (const BoingEnableManager* other : All<BoingEnableManager>()) {
            const float distance = DistanceTo(other->GetNode());
            if (distance < BoingEnableManager::VisibleDistance - 0.5f) {
                ++near;
                EXPECT_TRUE(other->_model->IsActiveSelf()) << distance;
            } else if (distance > BoingEnableManager::VisibleDistance + 0.5f) {
                EXPECT_FALSE(other->_model->IsActiveSelf()) << distance;
            }
            if (other != plant && distance > BoingEnableManager::EnableDistance + 0.5f) {
                EXPECT_FALSE(other->BoingEnable()) << distance;
            }
        }
        EXPECT_GT(near, 20) << "Too few plants around him";
        EXPECT_GT(std::ranges::count_if(
                      All<BoingEnableController>(),
                      [&](const BoingEnableController* underfoot) { return DistanceTo(underfoot->GetNode()) < 10.0f; }),
                  5)
            << "Too few plants underfoot";

        // Out of reach it stands still again, and far away it is gone.
        Hunter().ForceMove(wayside + Math::Normalize(Math::Flat(wayside - plant->GetNode().Position())) * 2.5f);
        // The hunter has moved straight away from the plant, so 2.5 is added to the gap: 0.8
        // becomes 3.3. That ends the sway, yet the model must still be shown.
        Wait(0.1);
        EXPECT_FALSE(plant->BoingEnable());
        EXPECT_LT(Math::Angle(model.LocalRotation(), rest), 0.01f);
        EXPECT_TRUE(model.IsActiveSelf());
    }
    Hunter().ForceMove(Layout::Start);
    Wait(0.1);
    // The plant can be found although its model is hidden, because the search includes inactive
    // nodes.
    EXPECT_FALSE(Wayside(Layout::RegionOf(6)).first->_model->IsActiveSelf());
}

TEST_F(SceneryTest, WhatHeWalksThroughBendsAndIsStillOnceHeHasPassed) {
    Launch();
    Wait(1.0);
    const auto underfoot = All<BoingEnableController>();
    ASSERT_FALSE(underfoot.empty());
    // The nearest plant keeps the walk short.
    const BoingEnableController& plant =
        **std::ranges::min_element(underfoot, {}, [](const auto* each) { return DistanceTo(each->GetNode()); });
    // With exactly one reactor, its model alone tells whether the plant bends.
    ASSERT_EQ(plant._reactors.size(), 1u);
    const BoingReactor& reactor = *plant._reactors.front();
    const Node& model = reactor.GetNode();
    const Quat rest = model.LocalRotation();
    const Vec3 goal = plant.GetNode().Position();
    // The direction is fixed before the walk, so that he can later go on in the same line through
    // the plant and out on the far side.
    const Vec3 way = Math::Normalize(Math::Flat(goal - Hunter().Position()));
    EXPECT_FALSE(reactor.IsEnabled());

    Drive::Walker walker(Game());
    // `StepToward` itself advances the walk, so the body is empty. The loop also ends if walking
    // stops for a reason other than arrival, and then the checks below have to catch it.
    while (walker.StepToward(goal, 0.1f) == Drive::Walker::Progress::Walking) {
    }
    Wait(0.1);
    EXPECT_TRUE(reactor.IsEnabled());
    EXPECT_GT(Math::Angle(model.LocalRotation(), rest), 3.0f) << "It does not bend";

    // Measured in game time, so the distance covered does not depend on how fast the test runs.
    for (const double end = Game().Seconds() + 0.6; Game().Seconds() < end;) {
        ASSERT_TRUE(walker.Steer(way));
    }
    walker.Stop();
    EXPECT_FALSE(reactor.IsEnabled());
    EXPECT_LT(Math::Angle(model.LocalRotation(), rest), 0.01f);
}

TEST_F(SceneryTest, PickupsLightUpWhileTheHunterIsNearUnlessTheyLieInAPile) {
    Launch();
    Wait(1.0);
    const Vec3 home = Hunter().Position();
    // Puts a pickup at the same spot every time, 2.6 from where the hunter starts, so only his
    // position and the pickup's own state vary.
    const auto drop = [&] {
        StackableItem* item = StackableItemPool::Get(E_StackableItemType::Stackable_Gold);
        item->GetNode().SetPosition(home + Vec3(2.6f, 0.0f, 0.0f));
        item->SetInteractable(true);
        return item;
    };
    StackableItem* item = drop();
    ASSERT_TRUE(item->_outlinbsleObject) << "Pickups have no outline";
    Outlinable& outline = *item->_outlinbsleObject->_outlinable;
    const auto lit = [&] {
        // Both signs must agree: an enabled outline over a body without emission does not count as
        // lit.
        const MeshRenderer* body = item->_model->GetInChildren<MeshRenderer>();
        return outline.IsEnabled() && body->Emission() != Color::Black();
    };
    Wait(0.1);
    EXPECT_TRUE(lit()) << "It is not lit beside the hunter";

    // He goes the opposite way, so the gap grows from 2.6 to 10.6.
    Hunter().ForceMove(home + Vec3(-8.0f, 0.0f, 0.0f));
    Wait(0.1);
    EXPECT_FALSE(lit()) << "It stays lit when he has gone";
    Hunter().ForceMove(home);
    Wait(0.1);
    EXPECT_TRUE(lit());

    // Given back while lit, it comes out plain, wherever it is needed next.
    item->Return();
    Hunter().ForceMove(home + Vec3(-8.0f, 0.0f, 0.0f));
    Wait(0.1);
    // The pool has to hand out the same object, or the check would say nothing about light left
    // over from its earlier use. He is far off, so any light would be old.
    ASSERT_EQ(drop(), item);
    Wait(0.1);
    EXPECT_FALSE(lit()) << "A reused pickup is still lit";

    // In a store's pile it never lights up.
    item->SetUseOutlinable(false);
    // He is back at the distance that lit the pickup before, so only the switched-off outline can
    // keep it dark.
    Hunter().ForceMove(home);
    Wait(0.1);
    EXPECT_FALSE(lit());
}

TEST_F(SceneryTest, WhatFallsOffAtTheLastBlowMeltsAwayEveryTime) {
    Launch();
    Node* patch = nullptr;
    for (const Node* root : SceneGraph::Get().roots) {
        // Keeps the first match and searches no further roots.
        patch = patch != nullptr ? patch : root->FindDescendant("Trees_Stage1");
    }
    ASSERT_NE(patch, nullptr);
    HarvestableObject& tree = *patch->GetInChildren<HarvestableObject>();
    DissolveAnimPlayer* fallen = tree.GetNode().GetInChildren<DissolveAnimPlayer>(Node::Search::IncludeInactive);
    ASSERT_NE(fallen, nullptr) << "Nothing falls off";
    const Renderer& renderer = *fallen->_renderer;

    // The second round shows that the dissolve starts from the beginning again after the tree has
    // grown back.
    for (int felling = 0; felling < 2; ++felling) {
        SCOPED_TRACE(felling);
        // The tree must be whole before each felling, so the wait is a second longer than its
        // refill.
        Wait(tree._refillDuration + 1.0f);
        ASSERT_EQ(tree.Hp(), tree._maxHp);
        EXPECT_FALSE(fallen->GetNode().IsActiveInHierarchy());
        while (!tree.IsHarvestComplete()) {
            tree.DecreaseHp();
            Wait(0.05);
        }
        EXPECT_TRUE(fallen->GetNode().IsActiveInHierarchy());
        // The cutoff is followed from nearly 0 at the last blow, through the middle at 0.6 s, to
        // exactly 1 at 1.6 s.
        EXPECT_LT(renderer.Cutoff(), 0.1f);
        Wait(0.6);
        EXPECT_GT(renderer.Cutoff(), 0.3f);
        EXPECT_LT(renderer.Cutoff(), 0.7f);
        Wait(1.0);
        EXPECT_EQ(renderer.Cutoff(), 1.0f) << "It is not quite gone";
    }
}

using SceneryYardTest = YardTest;

TEST_F(SceneryYardTest, PlantsKeepBeingWatchedWhenOthersStopBeing) {
    std::vector<BoingEnableManager*> plants;
    // The plants exist only once the yard is furnished, so the list must not be indexed before
    // `Begin`.
    furnish = [&](Node& yard) {
        for (const Vec3& at : {Vec3(-12, 0, -12), Vec3(12, 0, -12), Vec3(-12, 0, 12)}) {
            Node& plant = yard.AddChild("Plant", at);
            Node& model = plant.AddChild("Model");
            // Model and reactor start switched off, so that being shown or enabled later is the
            // manager's doing.
            model.SetActive(false);
            auto& manager = plant.Add<BoingEnableManager>();
            manager._model = model;
            auto& reactor = model.Add<BoingReactor>();
            reactor.SetEnabled(false);
            manager._boingList = {reactor};
            plants.push_back(&manager);
        }
    };
    Begin();
    const auto shown = [&] {
        return std::vector<bool>{plants[0]->ModelVisible(), plants[1]->ModelVisible(), plants[2]->ModelVisible()};
    };
    EXPECT_EQ(shown(), std::vector<bool>({true, true, true}));

    // The first plant is no longer watched, so it stays shown although he is then 25.2 away. He
    // stands 1.2 from the third, and the second, about 35 away, must still be hidden.
    plants[0]->SetEnabled(false);
    Hunter().ForceMove({-12.0f, 0.0f, 13.2f});
    Wait(0.1);
    EXPECT_EQ(shown(), std::vector<bool>({true, false, true}));
    EXPECT_TRUE(plants[2]->BoingEnable());
    EXPECT_TRUE(plants[2]->_boingList.front()->IsEnabled());

    // Watched again, the first plant is hidden at the distance it ignored while disabled.
    plants[0]->SetEnabled(true);
    Wait(0.1);
    EXPECT_EQ(shown(), std::vector<bool>({false, false, true}));
    // Now 1.2 from the second plant. The third must both hide and switch its reactor off.
    Hunter().ForceMove({12.0f, 0.0f, -13.2f});
    Wait(0.1);
    EXPECT_EQ(shown(), std::vector<bool>({false, true, false}));
    EXPECT_FALSE(plants[2]->_boingList.front()->IsEnabled());

    // This time the last plant is stopped, while hidden. The first, 1.2 from him, must still
    // appear and the second must still hide.
    plants[2]->SetEnabled(false);
    Hunter().ForceMove({-12.0f, 0.0f, -13.2f});
    Wait(0.1);
    EXPECT_EQ(shown(), std::vector<bool>({true, false, false}));
}

}  // namespace
}  // namespace Zentoria
