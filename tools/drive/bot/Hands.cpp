/*
 * Works the game's screens by finding active widgets, tapping them by name and waiting after each
 * tap as a player would. The errands share one shape: open a screen from the main one, tap through
 * it as far as the buttons allow, then call DismissAll whether or not it worked. Dismiss takes a
 * single step out, judging a newly shown weapon before it tries the plain exits. A tap that
 * succeeds runs frames and can change the screens, so widgets found before it should be looked up
 * again.
 */
#include "drive/bot/Hands.h"

#include <array>

#include "data/statics/WeaponData.h"
#include "drive/Session.h"
#include "drive/Walker.h"
#include "drive/Widgets.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "gear/inventory/WeaponOwnForm.h"
#include "gear/inventory/WeaponRaritySelectForm.h"
#include "gear/result/WeaponEquipmentSlotForm.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/offer/RVButton.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "meta/tutorial/OnBoardingUIArrow_WithScroll.h"
#include "runtime/CacheResourceManager.h"
#include "services/local/PlaceholderAd.h"

namespace Zentoria::Drive {

namespace {

constexpr double ReactionSeconds = 0.6;
constexpr int MaxScreens = 30;  ///< A chest's rewards come one after another.
constexpr int MaxSwipes = 8;
constexpr float ArrowReach = 40.0f;  ///< Pixels between an arrow's tip and its button.
// Twice the countdown, so the wait ends even if the video never shows that it is done.
constexpr double MostVideoSeconds = 2 * Quillfen::Core::PlaceholderAd::CountdownSeconds;

/// The ways out of a screen, the most rewarding first.
constexpr auto Exits =
    std::to_array<std::string_view>({"BTN_NextReward", "BTN_TakeRewards", "BTN_Click", "BTN_Confirm",
                                     "BTN_EquipModeCancel", "BTN_CloseAd", "BTN_Close", "BTN_Dimmed", "BTN_BgBlack"});

/// The active ones. Much quicker than a search of the whole scene.
template <class T>
std::vector<T*> FindWidgets() {
    std::vector<T*> found;
    for (const Canvas* canvas : Interface::SortedCanvases()) {
        for (T* widget : canvas->GetNode().GetAllInChildren<T>()) {
            // A canvas inside another is reached from both, so its widgets would otherwise be
            // listed twice.
            if (std::ranges::find(found, widget) == found.end()) {
                found.push_back(widget);
            }
        }
    }
    return found;
}

/// The nearest to the arrow of the buttons that can be pressed. An arrow on a button that a screen covers is hidden
/// with it, and points at nothing.
const Node* ButtonUnder(const Node& arrow) {
    // An arrow that sits directly in a button means that button and no other. If it cannot be
    // pressed, no neighbour is tried in its place.
    if (const Node* holder = arrow.Parent(); holder != nullptr && holder->Get<Button>() != nullptr) {
        return Widgets::PressPoint(*holder) ? holder : nullptr;
    }
    const Vec2 tip = arrow.GetRect()->ScreenRect().Center();
    const Node* best = nullptr;
    float bestOffset = std::numeric_limits<float>::max();
    for (const Button* button : FindWidgets<Button>()) {
        const Node& node = button->GetNode();
        const Rect area = Interface::VisibleScreenRect(node);
        // A button as wide as the screen lies under every arrow and would otherwise be mistaken
        // for the target.
        const bool isBackdrop = area.Width() >= static_cast<float>(Screen::Width());
        const float offset = glm::distance(tip, area.Center());
        // Reach is measured to the nearest point of the button, rank to its centre. With the tip
        // at x 300 and a button from 320 to 520 at the same height, the gap is 20, within
        // ArrowReach, while the offset is 120. A tip inside the button has a gap of 0.
        if (!isBackdrop && offset < bestOffset &&
            glm::distance(tip, glm::clamp(tip, area.min, area.max)) < ArrowReach && Widgets::PressPoint(node)) {
            best = &node;
            bestOffset = offset;
        }
    }
    return best;
}

}  // namespace

bool Hands::Tap(const Node& node) {
    const std::optional<Vec2> point = Widgets::PressPoint(node);
    if (point) {
        _walker.Stop();
        // The path is taken before any frame runs, since the tap may remove the node.
        _lastTapped = node.Path();
        _session.Tap(*point);
        _session.RunSeconds(ReactionSeconds);
    }
    return point.has_value();
}

bool Hands::Tap(std::string_view name) {
    // The search ends at the first tap that succeeds, so no pointer from this list is used after
    // frames have run. A failed tap runs none, and the next button can still be tried.
    return std::ranges::any_of(FindWidgets<Button>(), [&](const Button* button) {
        return button->GetNode().Name() == name && Tap(button->GetNode());
    });
}

bool Hands::ScrollToAndTap(std::string_view name) {
    for (int swipe = 0; swipe < MaxSwipes; ++swipe) {
        if (Tap(name)) {
            return true;
        }
        const auto* list = Scenes::FindFirst<ScrollView>();
        if (list == nullptr) {
            break;
        }
        const Rect area = Interface::VisibleScreenRect(list->GetNode());
        // The first four swipes drag one way, the last four the other. On a list 500 pixels high
        // the stroke is 100 to either side of the centre, so the finger travels 200.
        const Vec2 stroke(0.0f, area.Height() * (swipe < MaxSwipes / 2 ? 0.2f : -0.2f));
        _session.Press(area.Center() - stroke);
        _session.Move(area.Center());
        _session.Move(area.Center() + stroke);
        _session.RunSeconds(ReactionSeconds);
        _session.Release();
    }
    return false;
}

bool Hands::FollowArrow() {
    const auto follow = [this](const Node& arrow) {
        const Node* button = ButtonUnder(arrow);
        return button != nullptr && Tap(*button);
    };
    // These arrows are judged by the target they name instead of their own position, and only
    // while the arrow itself is showing.
    const auto followInList = [&](const OnBoardingUIArrow_WithScroll* arrow) {
        return arrow->_GO_Arrow->IsActiveSelf() && follow(*arrow->_onboardingTarget);
    };
    return std::ranges::any_of(FindWidgets<OnBoardingUIArrow_WithScroll>(), followInList) ||
           std::ranges::any_of(FindWidgets<OnBoardingUIArrow>(), follow, &Component::GetNode);
}

bool Hands::JudgeNewWeapon() {
    std::vector<WeaponEquipmentSlotForm*> slots = FindWidgets<WeaponEquipmentSlotForm>();
    if (slots.empty()) {
        return false;
    }
    // Sorted so that the first gain is the one with the lowest slot index, whatever order the
    // widgets were found in.
    std::ranges::sort(slots, {}, &SlotFormBase::SlotIndex);
    const auto gain = std::ranges::find_if(slots, [](const WeaponEquipmentSlotForm* slot) {
        return !slot->IsLock() && (slot->IsEmpty() || slot->GO_ArrowUp->IsActiveSelf());
    });
    if (gain == slots.end()) {
        return FollowArrow() || Tap("BTN_Store");
    }
    // A guide arrow goes first. A slot not yet selected has its own button tapped, and the next
    // round of DismissAll judges the screen again.
    return FollowArrow() || ((*gain)->IsSelect() ? Tap("BTN_Equip") : Tap((*gain)->BTN_Equip->GetNode()));
}

bool Hands::Dismiss() {
    // One list serves all the exits, because JudgeNewWeapon and failed taps give false without
    // running frames. The names form the outer loop, so their order decides, not that of the
    // buttons.
    const std::vector<Button*> buttons = FindWidgets<Button>();
    const auto leaveBy = [&](std::string_view name) {
        return std::ranges::any_of(
            buttons, [&](const Button* button) { return button->GetNode().Name() == name && Tap(button->GetNode()); });
    };
    return JudgeNewWeapon() || std::ranges::any_of(Exits, leaveBy);
}

void Hands::DismissAll() {
    // Dismiss does the work in the condition. The cap stops screens that keep coming back: 30
    // steps of 0.6 seconds are at least 18 seconds of play.
    for (int screen = 0; screen < MaxScreens && Dismiss(); ++screen) {
    }
}

void Hands::Train(E_AbilityType ability) {
    if (Tap("BTN_Ability")) {
        ScrollToAndTap(fmt::format("BTN_LevelUp_{}", ability));
    }
    DismissAll();
}

void Hands::Draw() {
    if (Tap("BTN_Forge")) {
        // The new weapon's slots may take a moment to appear. DismissAll would otherwise find no
        // slots to judge.
        _session.RunUntil([] { return !FindWidgets<WeaponEquipmentSlotForm>().empty(); }, 3.0);
    }
    DismissAll();
}

void Hands::UpgradeSmithy() {
    if (Tap("BTN_SmithyUpgrade")) {
        Tap("BTN_LevelUp");
    }
    DismissAll();
}

void Hands::BuySlot() {
    if (Tap("BTN_Weapon")) {
        // Slots count from 0, so with 2 unlocked the next one is BTN_BuySlot2.
        Tap(fmt::format("BTN_BuySlot{}", WeaponManager::UnlockedSlotCount()));
    }
    DismissAll();
}

void Hands::LevelUpWeapon(int slot) {
    if (Tap("BTN_Weapon") && Tap(fmt::format("BTN_Slot{}", slot))) {
        // Only a main slot goes on to the maximum; the others stop after the first button.
        if (Tap("BTN_Upgrade") && WeaponManager::IsMainSlot(slot)) {
            Tap("BTN_UpgradeMax");
        }
    }
    DismissAll();
}

void Hands::Replace(int slot, int weaponId) {
    const std::string slotButton = fmt::format("BTN_Slot{}", slot);
    if (Tap("BTN_Weapon") && Tap(slotButton) && Tap("BTN_Downgrade")) {
        Tap("BTN_ConfirmDowngrade");
    }
    // The weapon screen is closed and opened afresh, so the cards searched below are those listed
    // after the downgrade.
    DismissAll();
    const auto open = [&](const WeaponOwnForm* form) {
        const Node* card = form->GetNode().FindDescendant("BTN_OwnWeapon");
        return card != nullptr && form->Def() != nullptr && form->Def()->id == weaponId && Tap(*card);
    };
    if (Tap("BTN_Weapon") && std::ranges::any_of(FindWidgets<WeaponOwnForm>(), open) && Tap("BTN_Equip")) {
        Tap(slotButton);
    }
    DismissAll();
}

void Hands::RecycleSpares() {
    // A spare rarer than all that he holds is kept: only it can go higher than they.
    E_Rarity rarest = E_Rarity::NONE;
    // The comparison relies on the rarities being declared from low to high. If he holds nothing,
    // the bar stays at NONE and higher rarities are left unticked.
    for (int slot = 0; slot < WeaponManager::UnlockedSlotCount(); ++slot) {
        if (const WeaponStatusPtr held = WeaponManager::GetWeaponStatusAtSlotIndex(slot)) {
            rarest = std::max(rarest, held->Rarity());
        }
    }
    if (Tap("BTN_Weapon") && Tap("BTN_OpenRecycle")) {
        for (const Ref<WeaponRaritySelectForm> toggle : FindWidgets<WeaponRaritySelectForm>()) {
            const std::vector<Button*> buttons = toggle->GetNode().GetAllInChildren<Button>();
            if (toggle->Rarity() <= rarest && !buttons.empty()) {
                Tap(buttons.front()->GetNode());
            }
        }
        Tap("BTN_Recycle_On");
    }
    DismissAll();
}

bool Hands::TakeOffer(E_StackableItemType kind) {
    const std::vector<ForIngameRV::RVButton*> offers = FindWidgets<ForIngameRV::RVButton>();
    const SpritePtr picture = CacheResourceManager::Instance().GetCurrencyPackageIcon(kind);
    // Only the first offer is considered, and its icon is the sole sign of what it pays. The tap
    // comes last, so a refusal runs no frames.
    if (offers.empty() || picture == nullptr || offers.front()->IMG_Icon->GetSprite() != picture ||
        !Tap(offers.front()->BTN_Button->GetNode())) {
        return false;
    }
    // The game stands still behind the video, which pays only when it is closed after its countdown.
    _session.RunUntil(
        [] {
            // No video at all also ends the wait, so an offer that shows none costs no time here.
            const auto videos = FindWidgets<Quillfen::Core::PlaceholderAd>();
            return videos.empty() || videos.front()->_doneMark->IsActiveSelf();
        },
        MostVideoSeconds);
    Tap("BTN_CloseAd");
    return true;
}

}  // namespace Zentoria::Drive
