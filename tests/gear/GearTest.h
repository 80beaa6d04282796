#pragma once

#include <cstdlib>

#include "economy/buildings/CampTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {

/// The camp with the weapon screens open to the player. With ZENTORIA_SHOTS=DIR it saves pictures of them there, and
/// ZENTORIA_SHOT_HEIGHT chooses the screen.
class GearTest : public CampTest {
protected:
    static constexpr int Dagger = 1001;
    static constexpr auto Scroll = Stackable_WeaponScroll_Common;

    GearTest() {
        if (const char* height = std::getenv("ZENTORIA_SHOT_HEIGHT")) {
            options.size.y = std::atoi(height);
        }
    }

    void BeginWithMenus(bool knowsAll = true) {
        Launch();
        OpenMenus(knowsAll);
    }
    /// Levelling and recycling too, unless the test is about learning them.
    void OpenMenus(bool knowsAll = true) {
        using enum E_OpenContentsType;
        WaitUntilIdle();
        OnBoardingManager::SetTutoProgress(E_TutoProgress::KilledGolem);
        for (const auto contents : {OpenWeaponInventory, OpenGacha, OpenWeaponLevelUp, OpenWeaponRecycle}) {
            if (knowsAll || contents == OpenWeaponInventory || contents == OpenGacha) {
                OnBoardingManager::Instance().TryOpenContents(contents);
            }
        }
        Wait(3.0);
    }

    /// The unique id of a new weapon of that row.
    static int Own(int weaponId, int level = 1) {
        const int uniqueId = WeaponManager::AcquireWeapon(weaponId, false, true);
        WeaponManager::CheatChangeWeaponLevel(uniqueId, level);
        return uniqueId;
    }
    /// 0 for an empty slot.
    static int InSlot(int slot) {
        const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
        return weapon ? weapon->UniqueId() : 0;
    }
    static int LevelOf(int uniqueId) { return WeaponManager::GetWeaponStatus(uniqueId)->Level(); }

    template <class View>
    static bool IsOpen() {
        return ViewManager::GetView<View>()->GetNode().IsActiveSelf();
    }

    /// Taps each in turn, and lets the screen settle after it.
    void Press(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(name);
            Wait(0.4);
        }
    }

    /// The name of the button under the guide arrow; empty without an arrow.
    static std::string PointedAt() {
        const Node* button = Arrow().IsActiveInHierarchy() ? Interface::PressReceiverAt(ArrowTip()) : nullptr;
        return button != nullptr ? button->Name() : "";
    }
    /// Expects the arrow on each of the buttons in turn, and taps where it points.
    void FollowArrow(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            ASSERT_EQ(PointedAt(), name);
            Game().Tap(ArrowTip());
            Wait(0.5);
        }
    }

    void Shot(std::string_view name) {
        if (const char* folder = std::getenv("ZENTORIA_SHOTS")) {
            Do(fmt::format("shot {}/{}.png", folder, name));
        }
    }

private:
    static Node& Arrow() { return OnBoardingManager::Instance().ArrowUI()->GetNode(); }
    static Vec2 ArrowTip() { return Arrow().GetRect()->ScreenRect().Center(); }
};

}  // namespace Zentoria
