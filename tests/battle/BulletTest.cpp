/*
 * Fires bullets, effects and damage numbers through their managers and checks wounds, positions
 * and what is on screen. `Wounds` collects the damage an enemy takes, while `Frame` and `Wait`
 * move the game on. Bullets, effects and enemies are reused after death, so several tests first
 * assert that they got the same object back and then check that nothing of its former life
 * remains.
 */
#include "battle/Bullet.h"

#include <array>

#include "battle/BattleManager.h"
#include "battle/Effect.h"
#include "battle/numbers/DmgFontManager.h"
#include "battle/skills/SkillTest.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "drive/AllocationCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/pools/EffectPoolManager.h"
#include "runtime/views/UIGroupManager.h"

namespace Zentoria {
namespace {

using Amounts = std::vector<std::int64_t>;

class BulletTest : public SkillTest {
protected:
    static constexpr Vec3 Aside{-4.0f, 0.0f, -3.0f};  ///< Touches nobody.

    void SetUp() override {
        Begin();
        // The hunter holds his own fire, so the wounds counted come from the bullets that a test
        // creates.
        Hunter().SetNotAttack(true);
    }

    /// For what no shipped row does. The tables hand rows out as const, but the rows themselves are not.
    static BulletData& Edit(std::string_view key) {
        return const_cast<BulletData&>(*BulletData::Get(key));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }

    static Bullet& Fire(std::string_view key, Vec3 from = Aside, const UnitStat& stat = {}) {
        return *BattleManager::CreateBullet(key, &Hunter(), stat, false, false, false, 1.0f, from, Math::Forward);
    }

    static int NumbersShowing(E_DmgFontType type) {
        const std::vector<DmgFont*> fonts = DmgFontManager::Instance()->GetNode().GetAllInChildren<DmgFont>();
        // Hidden fonts can be in the tree too, so visibility is checked along with the type.
        return static_cast<int>(std::ranges::count_if(
            fonts, [type](DmgFont* font) { return font->IsVisible() && font->_dmgFontType == type; }));
    }

    void Frame() { Wait(1.0 / 60.0); }
};

TEST_F(BulletTest, DamageIsSharedOutAsTheRowSaysAndNeverOverflows) {
    struct Case {
        std::string_view key;
        std::int64_t attack;
        float attackSpeed;
        std::int64_t dealt;
    };
    // The expected 10 equals 100 / 2 / 5, the attack over attack speed and splash count. With
    // attack 3 that would be 0.3, and the result is raised to 1; an attack speed of zero gives 1
    // too. The nail row is not shared out: 100 times the 2.5 passed to `CreateBullet` is 250. In
    // the last case 2.5 trillion is cut to the 32-bit limit, 2,147,483,647, whose nearest float is
    // 2,147,483,648.
    const auto cases = std::to_array<Case>({
        {BulletData::Dagger_Bash_Vert, 100, 2.0f, 10},
        {BulletData::Dagger_Bash_Vert, 3, 2.0f, 1},
        {BulletData::Dagger_Bash_Vert, 100, 0.0f, 1},
        {BulletData::B_NailDrop_HitBox, 100, 2.0f, 250},
        {BulletData::B_NailDrop_HitBox, 1'000'000'000'000, 2.0f, 2'147'483'648},  // The limit, as a float.
    });
    Enemy& enemy = Dummy(3.0f);
    // Enough health to outlive the largest hit of about 2.1 billion. The maximum must be raised
    // before the refill.
    enemy.OriginStat().SetMaxHp(100'000'000'000);
    enemy.ResetFullHp();
    for (const Case& each : cases) {
        UnitStat stat;
        stat.SetDPS(each.attack);
        stat.SetOriginAtkSpd(each.attackSpeed);
        stat.SetSplashAtkCount(5.0f);
        Wounds wounds(enemy);
        Bullet& bullet = *BattleManager::CreateBullet(each.key, &Hunter(), stat, false, false, false, 2.5f, Aside);
        bullet.DoDamageToUnit(&enemy);
        // A second touch of the same enemy and a touch of the bullet's own host must add nothing,
        // so one amount is expected per bullet.
        bullet.DoDamageToUnit(&enemy);
        bullet.DoDamageToUnit(&Hunter());
        EXPECT_EQ(wounds.amounts, Amounts{each.dealt}) << each.key << " with attack " << each.attack;
    }
    EXPECT_EQ(Hunter().Hp(), Hunter().MaxHp());
}

TEST_F(BulletTest, ExtraHitsIgnoreAStopMotionButSpareARespawnedEnemy) {
    const auto tripleHit = [](Enemy& enemy) {
        BattleManager::CreateBullet(BulletData::Dagger_Bash_Vert, &Hunter(), {}, false, false, true, 1.0f, Aside)
            ->DoDamageToUnit(&enemy);
    };
    Enemy& enemy = Dummy(3.0f);
    Wounds wounds(enemy);
    TimeManager::StartStopMotion(0.3f);
    tripleHit(enemy);
    // Still inside the 0.3 second stop, so three wounds here mean that the extra hits do not wait
    // for it.
    Wait(0.25);
    EXPECT_EQ(wounds.amounts, (Amounts{10, 10, 10}));

    // Brings the total to 0.45 seconds, past the end of the stop motion.
    Wait(0.2);
    tripleHit(enemy);
    // The enemy dies with its extra hits still to come. The next dummy is the same object, so a
    // pending hit that went by address alone would wound the newcomer.
    enemy.Die();
    Frame();
    ASSERT_EQ(&Dummy(3.0f), &enemy);
    wounds.amounts.clear();
    // Longer than the 0.25 seconds in which the extra hits landed above, so none can still be on
    // its way.
    Wait(0.3);
    EXPECT_EQ(wounds.amounts, Amounts{});
}

TEST_F(BulletTest, ALinkEndsWithTheFiringThatItWasMadeFor) {
    Enemy& first = Dummy(3.0f);
    Enemy& second = Dummy(4.0f);
    Wounds firstWounds(first);
    Wounds secondWounds(second);
    Bullet& old = Fire(BulletData::Dagger_Bash_Vert);
    Bullet& partner = Fire(BulletData::Dagger_Bash_Vert);
    old.AddLinkedBullet(&partner);
    partner.AddLinkedBullet(&old);
    old.DoDamageToUnit(&first);
    partner.DoDamageToUnit(&first);
    // Linked bullets share their victims: once `old` has wounded the enemy, `partner` cannot wound
    // it again.
    EXPECT_EQ(firstWounds.amounts.size(), 1u);

    partner.Die();
    // The same object is fired again, so a link kept by address alone would still join the two.
    // Two wounds on the second enemy show that it does not.
    ASSERT_EQ(&Fire(BulletData::Dagger_Bash_Vert), &partner);
    old.DoDamageToUnit(&second);
    partner.DoDamageToUnit(&second);
    EXPECT_EQ(secondWounds.amounts.size(), 2u);
}

TEST_F(BulletTest, ABowShotLandsOnItsPointEvenWhenItStartsThere) {
    BulletData& row = Edit(BulletData::SilverArrow);
    row.FireType_Enum = E_Bullet_FireType::Bowshot;
    row.Speed = 4.0f;
    Vec3 landing;
    const auto noteLanding = [&landing](Vec3 position) { landing = position; };

    Bullet& blind = Fire(row.key);
    blind.OnDeadEvent += noteLanding;
    Wait(0.5);
    // At speed 4 the shot covers its 4 units in about a second, so half a second is near the top
    // of the arc.
    EXPECT_GT(blind.GetNode().Position().y, 2.0f);
    Wait(0.6);
    EXPECT_LT(Math::Distance(landing, Aside + Math::Forward * 4.0f), 0.5f);

    row.AimingTargetType_Enum = E_AimingTargetType::Player;
    // Start and target coincide, so the flight has no length. `landing` keeps the first shot's
    // point until this bullet dies, which shows that the second landing was really reported.
    Fire(row.key, Hunter().Position()).OnDeadEvent += noteLanding;
    Wait(0.1);
    EXPECT_LT(Math::Distance(landing, Hunter().Position()), 0.01f);
}

TEST_F(BulletTest, WithoutATargetItStartsAtItsHostAndAFastOneStillHits) {
    BulletData& row = Edit(BulletData::Bullet);
    row.AnchorPoint_Enum = E_AnchorPoint::TARGET_ROOT;
    row.IsAttach = true;
    // Leaves a used bullet behind that last stood at `Aside`, so a stale position would show up in
    // the next one.
    Fire(row.key).Die();
    Bullet& unanchored = Fire(row.key, {});
    EXPECT_TRUE(Math::Equal(unanchored.GetNode().Position(), Hunter().Position()));
    // With no target to attach to, the bullet stays in the common layer although its row asks for
    // attachment.
    EXPECT_EQ(unanchored.GetNode().Parent(), BattleManager::TF_Layer_Bullet.Get());
    unanchored.Die();

    Enemy& enemy = Dummy(3.0f);
    Wounds wounds(enemy);
    Bullet& fast = Fire(row.key, enemy.Position() + Vec3(0.0f, 0.5f, -5.0f));
    // At 60 frames a second this is 3.3 units a frame. From 5 units behind, the bullet would stand
    // 1.7 short of the enemy in one frame and 1.7 past it in the next, so checking only where it
    // stops would miss.
    fast.SetVelocity(Math::Forward * 200.0f);
    Wait(0.2);
    EXPECT_EQ(wounds.amounts.size(), 1u);
    EXPECT_FALSE(fast.IsAlive());
}

TEST_F(BulletTest, AnEffectForgetsTheSlowMotionThatItDiedIn) {
    Effect* effect = BattleManager::CreateEffect(EffectData::FX_Dead, Aside);
    const ParticleSystem& system = *effect->_particles.at(0);
    const float speed = system.SimulationSpeed();
    TimeManager::StartSlowMotion(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(system.SimulationSpeed(), 0.05f);
    effect->Die();

    // No time passes after the death, so the same effect is reused while the slow motion was only
    // just begun. It must have its normal speed back all the same.
    ASSERT_EQ(BattleManager::CreateEffect(EffectData::FX_Dead, Math::Zero), effect);
    EXPECT_EQ(system.SimulationSpeed(), speed);
    EXPECT_LT(Math::Length(effect->GetNode().Position()), 1.0f) << "It must not start where it did the last time";
}

TEST_F(BulletTest, EffectsComeBackAfterTheirPoolWasDestroyedInMidPlay) {
    // A `Ref` turns false when its effect is destroyed, which a raw pointer could not tell.
    const Ref<Effect> playing = BattleManager::CreateEffect(EffectData::FX_WarningCircle, Aside);
    EffectPoolManager::DestroyPools(playing->Data().PoolType_Enum);
    Frame();
    // Starting a stop motion now shows that the time effects cope with an effect that was
    // destroyed while playing.
    TimeManager::StartStopMotion(0.1f);
    EXPECT_FALSE(playing);
    EXPECT_NE(BattleManager::CreateEffect(EffectData::FX_WarningCircle, Aside), nullptr);
}

TEST_F(BulletTest, ABurstOfNumbersIsSpreadOverFramesAndLosesNone) {
    Enemy& enemy = Dummy(3.0f);
    DmgFontManager::CreateDmgFont(Hunter(), 7, true, false);
    for (int hit = 1; hit < 100; ++hit) {
        DmgFontManager::CreateDmgFont(enemy, 12345, false, false);
    }
    // Thirty numbers appear per frame. The hunter's was queued first and takes one place, hence 29
    // enemy numbers in the first frame; the last ten come in the fourth.
    for (const int expected : {29, 59, 89, 99}) {
        Frame();
        EXPECT_EQ(NumbersShowing(E_DmgFontType::DF_Normal), expected);
    }
    EXPECT_EQ(NumbersShowing(E_DmgFontType::DF_Player), 1);
    EXPECT_TRUE(Shows("12.3K"));
    Wait(0.6);
    EXPECT_EQ(NumbersShowing(E_DmgFontType::DF_Normal), 0);
}

TEST_F(BulletTest, EveryNumberOfABurstSitsAtItsStylesLiftAboveItsUnit) {
    Enemy& enemy = Dummy(3.0f);
    // Canvas units above the unit's head as the camera sees it; every number is also shifted sideways by up to 10.
    struct Case {
        CharacterBase& unit;
        bool isCrit;
        float lift;
    };
    const auto cases = std::to_array<Case>({
        {enemy, false, 10.0f},
        {enemy, true, 30.0f},
        {Hunter(), false, -1.0f},
        {Hunter(), true, 19.0f},
    });
    for (const Case& each : cases) {
        constexpr int burst = 6;
        for (int hit = 0; hit < burst; ++hit) {
            DmgFontManager::CreateDmgFont(each.unit, 2345, each.isCrit, false);
        }
        Frame();
        const Camera& camera = *CameraManager::MainCamera();
        // Turns the head's pixel position into canvas units from the centre. A head at three
        // quarters of the screen width lies at 0.75 - 0.5 = 0.25 of the canvas width to the right.
        // It is taken after the frame that shows the numbers, so both belong to the same view.
        const Vec2 onScreen =
            Vec2(camera.WorldToScreen(each.unit.Skin().TF_OverHead().Position())) / Vec2(camera.PixelSize());
        const Vec2 canvas = UIGroupManager::Instance().GetLayerTransform(UILayerType::RTF_LobbyMain).Size();
        const Vec2 head = (onScreen - 0.5f) * canvas;
        int shown = 0;
        for (const DmgFont* font : DmgFontManager::Instance()->GetNode().GetAllInChildren<DmgFont>()) {
            if (font->IsVisible()) {
                const Vec2 offset = Vec2(font->GetNode().LocalPosition()) - head;
                EXPECT_NEAR(offset.y, each.lift, 0.5f) << each.unit.GetNode().Name() << " crit " << each.isCrit;
                // The sideways shift of up to 10 plus the same half unit of tolerance that the
                // height gets.
                EXPECT_LE(std::abs(offset.x), 10.5f) << each.unit.GetNode().Name() << " crit " << each.isCrit;
                ++shown;
            }
        }
        EXPECT_EQ(shown, burst);
        // Lets this burst vanish, or the next case would count its numbers too.
        Wait(0.6);
    }
}

TEST_F(BulletTest, ANewerNumberDrawsOverTheOlderOnesOfItsStyle) {
    Enemy& enemy = Dummy(3.0f);
    for (int hit = 1; hit <= 4; ++hit) {
        DmgFontManager::CreateDmgFont(enemy, hit, false, false);
        // One frame per number gives them a definite age order.
        Frame();
    }
    // The tree's order is the drawing order.
    std::string drawn;
    for (const DmgFont* font : DmgFontManager::Instance()->GetNode().GetAllInChildren<DmgFont>()) {
        if (font->IsVisible()) {
            drawn += font->_TXT_Dmg->GetText();
        }
    }
    EXPECT_EQ(drawn, "1234");
}

/// How opaque the graphic is drawn: its own colour through the groups above it.
float ShownAlpha(const Graphic& graphic) {
    float alpha = graphic.GetColor().a;
    // Starts at the graphic's own node, so a group beside the graphic counts too; disabled groups
    // do not. A colour alpha of 0.8 under groups of 0.5 and 0.5 is drawn at 0.2.
    for (const Node* node = &graphic.GetNode(); node != nullptr; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

TEST_F(BulletTest, ANumberPalesWithItsChipAsItRises) {
    DmgFontManager::CreateDmgFont(Dummy(3.0f), 42, false, false);
    Frame();
    const auto shown = [] {
        for (const DmgFont* font : DmgFontManager::Instance()->GetNode().GetAllInChildren<DmgFont>()) {
            if (font->IsVisible()) {
                const Text& figure = *font->_TXT_Dmg;
                // The chip is the graphic on the node directly above the figure.
                const Graphic& chip = *figure.GetNode().Parent()->Get<Graphic>();
                return std::pair(ShownAlpha(figure), ShownAlpha(chip));
            }
        }
        // Needed besides the zeros: a vanished number would otherwise pass the checks for a faded
        // one.
        ADD_FAILURE() << "the number is gone";
        return std::pair(0.0f, 0.0f);
    };
    const auto [freshFigure, freshChip] = shown();
    EXPECT_GT(freshFigure, 0.9f);
    EXPECT_GT(freshChip, 0.9f);
    // Late enough to have paled, yet before the 0.6 seconds after which the other tests find the
    // numbers gone.
    Wait(0.4);
    const auto [oldFigure, oldChip] = shown();
    EXPECT_LT(oldFigure, 0.6f) << "the figure stays bright on its fading chip";
    EXPECT_NEAR(oldFigure, oldChip, 0.01f);
}

TEST_F(BulletTest, TargetsAreSharedOutAndFreedAfterASecond) {
    Enemy& near = Dummy(1.5f);
    Enemy& far = Dummy(3.0f);
    // Beyond the search range of 4, so it must not be picked even when the two nearer ones are
    // taken.
    Dummy(5.5f);
    Frame();
    const auto pick = [] {
        return BattleManager::GetNearestEnemy_NotPickSameEnemy(Hunter().Position(), &Hunter(), 4.0f);
    };
    EXPECT_EQ(pick(), &near);
    EXPECT_EQ(pick(), &far);
    EXPECT_EQ(pick(), &far) << "With all of them picked it is the last in range";
    Wait(1.1);
    EXPECT_EQ(pick(), &near);
}

TEST_F(BulletTest, FiringFlyingHittingAndNumbersAllocateNothingOnceWarm) {
    Enemy& enemy = Dummy(3.0f);
    Wounds wounds(enemy);
    const auto volley = [&] {
        for (int shot = 0; shot < 8; ++shot) {
            const Vec3 from = enemy.Position() + Vec3(0.0f, 0.5f, -2.0f);
            BattleManager::CreateBullet(BulletData::SilverArrow, &Hunter(), {}, true, true, false, 1.0f, from,
                                        Math::Forward)
                ->SetHitFx_Override(EffectData::Hit_Bow);
            Wait(0.1);
        }
    };
    // The first volleys warm the pools, and the periodic saves fall into some of the others.
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (int round = 0; round < 10; ++round) {
        // Clearing keeps the vector's capacity, so noting the wounds in a warm round needs no
        // memory either.
        wounds.amounts.clear();
        const std::uint64_t before = Drive::AllocationCount();
        volley();
        // The lowest of the ten rounds counts: one round without any allocation is enough,
        // whatever warming up or saving cost the others.
        fewest = std::min(fewest, Drive::AllocationCount() - before);
    }
    EXPECT_EQ(fewest, 0u);
    // Eight shots with two hits each, from the last round alone.
    EXPECT_EQ(wounds.amounts.size(), 16u);
}

}  // namespace
}  // namespace Zentoria
