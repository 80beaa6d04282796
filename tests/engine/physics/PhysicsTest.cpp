/*
 * Moves, resizes and switches colliders, then compares the enter and exit notes of the next step,
 * or the results of rays and overlap queries, with what geometry predicts. Body makes a plain
 * collider; Trigger adds a Witness that writes into the fixture's shared list, and Step runs a
 * frame and hands that list over. A Body leaves no notes itself and appears just as the other
 * party. Default spheres have a radius of 0.5, so two of them touch up to a distance of 1.
 */
#include "engine/physics/Physics.h"

#include <functional>
#include <random>
#include <set>

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "self+other" for an enter and "self-other" for an exit.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& notes) : _notes(notes) {}

    std::function<void(Collider&)> onEnter;
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the callback runs, so the enter is on record even when the callback
        // switches its own object off.
        _notes.push_back(GetNode().Name() + "+" + other.GetNode().Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _notes.push_back(GetNode().Name() + "-" + other.GetNode().Name()); }

    std::vector<std::string>& _notes;
};

class PhysicsTest : public EngineTest {
protected:
    // The extra arguments go to the collider when it is added, such as a radius for a sphere or
    // points for a mesh.
    template <class Shape = SphereCollider, class... Args>
    static Node& Body(std::string_view name, Vec3 position, Args... args) {
        Node& node = Node::Create(name);
        node.SetPosition(position);
        node.Add<Shape>(args...);
        return node;
    }

    template <class Shape = SphereCollider, class... Args>
    Node& Trigger(std::string_view name, Vec3 position, Args... args) {
        Node& node = Body<Shape>(name, position, args...);
        node.Get<Collider>()->SetTrigger(true);
        node.Add<Witness>(_notes);
        return node;
    }

    std::vector<std::string> Step() {
        RunFrames();
        // Empties the list while returning it, so each call yields the notes since the previous
        // one.
        return std::exchange(_notes, {});
    }

    std::vector<std::string> _notes;
};

TEST_F(PhysicsTest, BothSidesHearOfAContactOnceAndOnlyFromTheStep) {
    Node& a = Trigger("a", {0, 0, 0});
    Node& b = Trigger("b", {50, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());

    b.SetPosition({0.9f, 0, 0});
    EXPECT_THAT(_notes, IsEmpty());
    EXPECT_THAT(Step(), ElementsAre("a+b", "b+a"));
    EXPECT_THAT(Step(), IsEmpty());
    // The step that brings the enter counts no stay, and neither does the one that brings the exit
    // below.
    EXPECT_EQ(a.Get<Witness>()->stays, 1);

    b.SetPosition({1.1f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("a-b", "b-a"));
    EXPECT_EQ(b.Get<Witness>()->stays, 1);
}

TEST_F(PhysicsTest, ThingsThatNeverMoveMeetByResizingScalingAndLayers) {
    Node& parent = Node::Create("parent");
    Node& range = Trigger("range", {0, 0, 0});
    range.SetParent(&parent);
    Node& enemy = Body("enemy", {3, 0, 0});
    Step();

    // 3 + 0.5 now covers the distance of 3. At half the parent's scale 1.5 + 0.5 does not, and a
    // scale of -1 counts by its size, giving 3.5 again.
    range.Get<SphereCollider>()->SetRadius(3.0f);
    EXPECT_THAT(Step(), ElementsAre("range+enemy"));
    parent.SetLocalScale(0.5f);
    EXPECT_THAT(Step(), ElementsAre("range-enemy"));
    parent.SetLocalScale(-1.0f);
    EXPECT_THAT(Step(), ElementsAre("range+enemy"));
    enemy.SetLayer(Layers::Define("Enemy"));
    EXPECT_THAT(Step(), ElementsAre("range-enemy"));
    Physics::SetLayersMeet(enemy.Layer(), Layers::Default);
    EXPECT_THAT(Step(), ElementsAre("range+enemy"));
    // No trigger is left in the pair, so the contact ends, and the former trigger still hears of
    // it.
    range.Get<Collider>()->SetTrigger(false);
    EXPECT_THAT(Step(), ElementsAre("range-enemy"));
}

TEST_F(PhysicsTest, DisablingSendsNoExitAndAReissuedObjectEntersAfresh) {
    Trigger("zone", {0, 0, 0});
    Node& item = Body("item", {0, 0, 0});
    Step();

    item.SetActive(false);
    item.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("zone+item"));
    item.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    item.Get<Collider>()->SetEnabled(true);
    // Destroy leaves the collider in place for the coming step, so the item, enabled again, enters
    // once more and then goes without an exit.
    item.Destroy();
    EXPECT_THAT(Step(), ElementsAre("zone+item"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ABulletReissuedByItsFirstHitGetsNoneOfItsQueuedOnes) {
    Node& bullet = Trigger("bullet", {0, 0, 0});
    Trigger("first", {0.8f, 0, 0});
    Trigger("second", {-0.8f, 0, 0});
    bullet.Get<Witness>()->onEnter = [&](Collider&) {
        // Switching off and on inside the callback drops what was still queued for the earlier
        // use: bullet+second and also the notes due to first and second.
        bullet.SetActive(false);
        bullet.SetPosition({0, 0, 9});
        bullet.SetActive(true);
    };
    EXPECT_THAT(Step(), ElementsAre("bullet+first"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AFastBulletMeetsWhatItPassesNearestFirst) {
    Body<BoxCollider>("wall", {0, 0, 2.2f}, Vec3(4, 4, 0.02f));
    Body("ball", {0.1f, 0, 1}, 0.1f);
    Node& bullet = Trigger("bullet", {0, 0, 0}, 0.1f);
    Step();

    // Neither end of this move touches anything, so only the path finds them: the ball near z = 1,
    // then the wall at 2.2, although the wall was created first. In the next step the bullet rests
    // and both contacts end.
    bullet.SetPosition({0, 0, 3});
    EXPECT_THAT(Step(), ElementsAre("bullet+ball", "bullet+wall"));
    EXPECT_THAT(Step(), ElementsAre("bullet-wall", "bullet-ball"));
}

TEST_F(PhysicsTest, TeleportsAndReissuedObjectsAreNotSwept) {
    Body("ball", {0, 0, 0});
    Node& bullet = Trigger("bullet", {0, 0, -30}, 0.1f);
    Step();

    // A leap of 31 units counts as a teleport, while the 3 units in the test above are swept.
    bullet.SetPosition({0, 0, 1});
    EXPECT_THAT(Step(), IsEmpty());

    bullet.SetActive(false);
    bullet.SetActive(true);
    // Crosses the ball, but after the reactivation there is no earlier place to sweep from.
    bullet.SetPosition({0, 0, -1});
    EXPECT_THAT(Step(), IsEmpty());

    bullet.SetPosition({0, 0, 1});
    // Called after the move and before the step that would sweep it.
    bullet.Get<Collider>()->SkipSweep();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ShapesTouchByTheirTurnedFormNotByTheirBounds) {
    Trigger<BoxCollider>("plank", {0, 0, 0}, Vec3(0.2f, 1, 8)).SetEulerAngles({0, 45, 0});
    const std::vector<Vec3> upright{{0, -1, -0.3f}, {0, -1, 0.3f}, {0, 1, 0}};
    for (Node* probe : {&Body("probe", {9, 0, 0}), &Body<BoxCollider>("probe", {9, 0, 0}),
                        &Body<CapsuleCollider>("probe", {9, 0, 0}), &Body<MeshCollider>("probe", {9, 0, 0}, upright)}) {
        // The turned plank runs along x = z, and its bounds cover both places. Here its long axis
        // is 1.3 / sqrt(2), about 0.92, away, out of reach for each probe; at z = 1.7 it is 0.3 /
        // sqrt(2), about 0.21.
        probe->SetPosition({2, 0, 0.7f});
        EXPECT_THAT(Step(), IsEmpty());
        probe->SetPosition({2, 0, 1.7f});
        EXPECT_THAT(Step(), ElementsAre("plank+probe"));
        // Sends no exit, so the next probe starts with an empty list.
        probe->SetActive(false);
    }
}

TEST_F(PhysicsTest, ContactsInARestlessCrowdMatchAnExhaustiveCheck) {
    const int other = Layers::Define("Other");
    Physics::SetLayersMeet(Layers::Default, other);
    std::mt19937 random;
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    constexpr int Crowd = 40;
    std::vector<Node*> nodes;
    nodes.reserve(Crowd);
    for (int index = 0; index < Crowd; ++index) {
        nodes.push_back(&Trigger(std::to_string(index), Vec3{spread(random), 0, spread(random)} * 4.0f));
    }

    std::set<std::string> touching;
    std::vector<Collider*> found;
    for (int frame = 0; frame < 200; ++frame) {
        for (Node* node : nodes) {
            switch (random() % 30) {
                case 0:
                    node->SetActive(!node->IsActiveSelf());
                    // Switching off sends no exits, so the node's pairs are struck out by hand.
                    // The plus sign in the search keeps node 1 from matching 11+3 or 3+11.
                    std::erase_if(touching, [&](const std::string& pair) {
                        return pair.starts_with(node->Name() + "+") || pair.ends_with("+" + node->Name());
                    });
                    break;
                case 1: node->SetLayer(node->Layer() == other ? Layers::Default : other); break;
                // The result is ignored; a query between moves must not disturb the notes of the
                // coming step.
                case 2: Physics::OverlapSphere({}, 1.0f, Layers::All, found); break;
                // The factor 0.99 pulls towards the origin and keeps the crowd dense enough to
                // touch.
                default: node->SetPosition(node->Position() * 0.99f + Vec3{spread(random), 0, spread(random)} * 0.25f);
            }
        }
        for (std::string note : Step()) {
            const std::size_t minus = note.find('-');
            // An enter must be new and an exit must match an earlier enter, so a doubled or stray
            // note fails at once.
            ASSERT_TRUE(minus == note.npos ? touching.insert(note).second
                                           : touching.erase(note.replace(minus, 1, "+")) == 1);
        }

        std::set<std::string> expected;
        for (const Node* a : nodes) {
            for (const Node* b : nodes) {
                // Pairs are ordered, as both sides are triggers and note each other. The limit is
                // the square of 0.5 + 0.5.
                if (a != b && a->IsActiveSelf() && b->IsActiveSelf() && Physics::LayersMeet(a->Layer(), b->Layer()) &&
                    Math::SqrDistance(a->Position(), b->Position()) <= 1.0f) {
                    expected.insert(a->Name() + "+" + b->Name());
                }
            }
        }
        ASSERT_EQ(touching, expected) << "in frame " << frame;
    }
}

TEST_F(PhysicsTest, RaysHitEveryShapeFromOutsideAndNoneFromInside) {
    for (Node* node : {&Body("sphere", {0, 0, 0}), &Body<BoxCollider>("box", {10, 0, 0}),
                       &Body<CapsuleCollider>("capsule", {20, 0, 0})}) {
        SCOPED_TRACE(node->Name());
        const Vec3 center = node->Position();
        // The direction has length 7, which must not shift the hit point.
        const auto hit = Physics::Raycast(center - Math::Forward * 3.0f, Math::Forward * 7.0f, 10.0f);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(center - Math::Forward * 0.5f));
        EXPECT_THAT(hit->normal, IsNear(-Math::Forward));
        // The surface is 2.5 away, just past the limit. The ray after it starts 0.4 below the
        // centre, inside the shape.
        EXPECT_FALSE(Physics::Raycast(center - Math::Forward * 3.0f, Math::Forward, 2.4f));
        EXPECT_FALSE(Physics::Raycast(center + Math::Down * 0.4f, Math::Up, 10.0f));
    }
    EXPECT_NEAR(Physics::Raycast({20, 5, 0}, Math::Down, 10.0f).value().distance, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, QueriesHonourMasksAndSeeChangesOfTheSameFrame) {
    const std::vector<Vec3> slope{{-9, 0, -9}, {9, 0, -9}, {0, 2, 9}};
    Node& ground = Body<MeshCollider>("ground", {0, 0, 0}, slope);
    ground.SetLayer(Layers::Define("Ground"));
    Node& older = Body("older", {50, 0, 0});
    Node& newer = Body("newer", {0, 3, 0});
    Step();
    const auto below = [](LayerMask mask) {
        return Physics::Raycast({0, 9, 0}, Math::Down, std::numeric_limits<float>::infinity(), mask).value();
    };
    // The slope climbs from 0 at z = -9 to 2 at z = 9, so it is 1 high in the middle. The sphere
    // at height 3 is in the way but masked out.
    EXPECT_THAT(below(Layers::Mask(ground.Layer())).point, IsNear(Vec3(0, 1, 0)));
    EXPECT_EQ(&below(Layers::All).collider->GetNode(), &newer);

    older.SetPosition({0, 5, 0});
    EXPECT_EQ(&below(Layers::All).collider->GetNode(), &older);
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 3.9f, 0}, 1.0f, Layers::All, found);
    // The distances are 1.1 and 0.9, both within 1 + 0.5, so the nearer one does not come first.
    EXPECT_THAT(found, ElementsAre(older.Get<Collider>(), newer.Get<Collider>()));

    older.SetActive(false);
    // A collider without a usable position drops out of the results and leaves the ground to be
    // hit.
    newer.SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(&below(Layers::All).collider->GetNode(), &ground);
}

}  // namespace
}  // namespace Engine
