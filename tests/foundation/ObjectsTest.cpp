/*
 * Checks the lifetime rules of pooled, loaded and cached objects. A component that appends a word
 * at each hook turns its history into one string, so a repeated or misplaced hook shows in a
 * comparison. Destruction takes effect when frames run, which is why tests step a frame before
 * they expect references to be empty.
 */
#include "foundation/objects/BufferedValue.h"
#include "foundation/objects/CachedAsset.h"
#include "foundation/objects/EffectList.h"
#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/ObjectUtil.h"
#include "support/EngineTest.h"

namespace Quillfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Pebble : Component, IPoolObject {
    void OnGenerate() override { life += "made "; }
    void OnGet() override { life += "out "; }
    void OnReturn() override { life += "in "; }
    void OnTerminate() override { life += "gone"; }

    std::string life;
};

class ObjectsTest : public EngineTest {
protected:
    TemplatePtr pebble = Template::Make("Pebble", [](Node& root) { root.Add<Pebble>(); });
};

TEST_F(ObjectsTest, PooledObjectsPassTheirHooksOnceAndInOrder) {
    ObjectPool<Pebble> pool(pebble, nullptr, 1);
    const Ref<Pebble> prepared = pool.Get(false);
    EXPECT_FALSE(prepared->GetNode().IsActiveSelf());
    EXPECT_EQ(pool.Get(false), nullptr);

    const Ref<Pebble> extra = pool.Get(true);
    EXPECT_EQ(pool.Capacity(), 2);
    // Made on demand, it goes straight out; an object made ahead passes through storage, so its
    // history starts with "made in".
    EXPECT_EQ(extra->life, "made out ");

    const auto use = prepared->UseSerial();
    pool.Return(extra);
    prepared->OwnPool()->Return(prepared);
    // A second return and the return of an object from elsewhere are ignored, so the count stays
    // 2. The next Get gives the object returned last, with a new serial that tells this use from
    // the one before.
    pool.Return(prepared);
    pool.Return(pebble->Instantiate<Pebble>());
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_EQ(pool.Get(false), prepared.Get());
    EXPECT_NE(prepared->UseSerial(), use);

    // The prepared object is handed out at this point: clearing takes it back first, so "in" comes
    // before "gone".
    pool.Clear(true);
    EXPECT_EQ(prepared->life, "made in out in out in gone");
    EXPECT_EQ(prepared->OwnPool(), nullptr);
    EXPECT_EQ(pool.Count(), 0);
    RunFrames();
    EXPECT_FALSE(prepared || extra);
}

TEST_F(ObjectsTest, ResizingAPoolNeverTouchesWhatIsHandedOut) {
    ObjectPool<Pebble> pool(pebble, nullptr, 8);
    for (int i = 0; i < 3; ++i) {
        pool.Get(false);
    }
    // 2 is below the 3 handed out, so the capacity stays. 4 leaves room for one idle object, and
    // the other four idle ones go.
    pool.Resize(2, false);
    EXPECT_EQ(pool.Capacity(), 8);
    pool.Resize(4, true);
    EXPECT_EQ(pool.ActiveCount(), 3);
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);

    pool.Resize(7, false);
    // 5 more on top of the existing 4 would exceed 7, so none is made. With true the capacity
    // grows by 5 to 12 and the count reaches 9.
    pool.Prepare(5, false);
    EXPECT_EQ(pool.Count(), 4);
    pool.Prepare(5, true);
    EXPECT_EQ(pool.Capacity(), 12);
    pool.ReturnAll();
    EXPECT_EQ(pool.InactiveCount(), 9);
}

TEST_F(ObjectsTest, APoolSurvivesAFailingGeneratorAndDestroyedObjects) {
    ObjectPool<EffectList> wrong(pebble, nullptr, 0);
    EXPECT_EQ(wrong.Get(true), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing on Pebble")));

    ObjectPool<Pebble> pool(pebble, nullptr, 2);
    pool.GetInactives().back()->GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(pool.Get(false)->life, "made in out ");
    // The missing "in" marks a new object: the destroyed one freed a place within the capacity of
    // 2, so even Get(false) may create.
    EXPECT_EQ(pool.Get(false)->life, "made out ");
}

TEST_F(ObjectsTest, LoadingPlacesTheInstanceAndReportsOnlyWhatIsWrongWithAFoundTemplate) {
    Template::Register("Stones/Pebble7", [](Node& root) { root.Add<Pebble>(); });
    Node& parent = Node::Create("Parent");
    parent.SetPosition({5, 0, 0});
    EXPECT_THAT(ObjectUtil::LoadAndInstantiate<Pebble>("Stones/Pebble7", &parent, {1, 2, 3})->GetNode().Position(),
                IsNear(Vec3(6, 2, 3)));
    // A path without a template gives null quietly. A template that lacks the component, or a
    // number with no path pattern for its type, is reported.
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Pebble>("Stones/Nothing", &parent), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<EffectList>("Stones/Pebble7", &parent), nullptr);
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Pebble>(7, &parent), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("해당 컴포넌트"), HasSubstr("type: Pebble")));

    PrefabLoader::Instance().AddResourcePathes(std::array<std::type_index, 1>{typeid(Pebble)},
                                               std::array<std::string, 1>{"Stones/Pebble{0}"});
    EXPECT_NE(ObjectUtil::LoadAndInstantiate<Pebble>(7, &parent), nullptr);
}

TEST_F(ObjectsTest, ACacheKnowsAssetsByTheirShortPathAndDoesNotRememberFailures) {
    CachedAsset<TextAsset> notes("Notes");
    EXPECT_EQ(notes.Get("Hello"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Notes/Hello")));

    Resources::Register<TextAsset>("Notes/Hello", [] { return std::make_shared<TextAsset>(); });
    // Held weakly, so the cache is the remaining owner and removing the entry destroys the asset.
    const std::weak_ptr<TextAsset> asset = notes.Get("Hello");
    EXPECT_TRUE(notes.IsCached("Hello"));
    EXPECT_FALSE(notes.IsCached("Notes/Hello"));
    EXPECT_TRUE(notes.Remove("Hello"));
    EXPECT_TRUE(asset.expired());
}

TEST(BufferedValueTest, OnlyADifferentValueCountsAsAChange) {
    BufferedValue<int> value(3);
    EXPECT_EQ(value.ToString(), "3, True");
    // A fresh value counts as changed until it is confirmed; setting the confirmed 3 again does
    // not raise the flag.
    value.SetValue(value.Confirm());
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(4);
    EXPECT_TRUE(value.IsChanged());
}

}  // namespace
}  // namespace Quillfen
