/*
 * Runs the lobby's feature buttons: it locks them by what onboarding has opened, routes presses to
 * the matching screens, and plays the animations for a weapon draw and for a newly opened feature.
 * `Init` must run first, since it fills the button map that nearly everything here looks up. From
 * then until `Release`, the events bound in `SetListening` keep the buttons current. Screens
 * opened from here receive `ShowAgain`, which leads back to `Show` and a full refresh. Both
 * animations are coroutines, and their handles let a newer run stop an older one.
 */
#include "meta/lobby/LobbySideMenuButtons.h"

#include <array>

#include "battle/AbilityManager.h"
#include "battle/abilities/AbilityPopupView.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/BuildingData.h"
#include "data/statics/SoundData.h"
#include "engine/animation/Animator.h"
#include "foundation/math/VectorExtensions.h"
#include "gear/costumes/CostumeManagementView.h"
#include "gear/gacha/GachaManager.h"
#include "gear/gacha/SmithyUpgradePopup.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/result/WeaponEquipmentView.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/InfoToastView.h"
#include "meta/lobby/UI_MenuButton_Portal.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"
#include "world/minimap/MinimapView.h"
#include "world/world/WorldManager.h"

namespace Zentoria::UI {

namespace {

using ButtonType = LobbySideMenuButtons::ButtonType;

struct Feature {
    ButtonType button;
    E_OpenContentsType opener;
    std::string_view lockedText;  ///< What to build in order to get it.
};

// Pairs each button with the content type that unlocks it. `RefreshUI` and `OnButtonEvent` look up
// a button for every row, so the template has to supply one of each type listed.
constexpr auto Features = std::to_array<Feature>({
    {ButtonType::Ability, E_OpenContentsType::OpenAbility, "建造营地！"},
    {ButtonType::Weapon, E_OpenContentsType::OpenWeaponInventory, "建造一个宝箱屋！"},
    {ButtonType::Gacha, E_OpenContentsType::OpenGacha, "建造铁匠铺！"},
    {ButtonType::Costume, E_OpenContentsType::OpenCostume, "建造服装店！"},
    {ButtonType::Temp_1, E_OpenContentsType::None, "建造一个工会！"},
});

bool IsOpen(E_OpenContentsType contents) {
    return OnBoardingManager::IsOpenedType(contents);
}

/// The flying icon is scaled in the screen's plane only.
Vec3 Flat(float scale) {
    return {scale, scale, 0.0f};
}

}  // namespace

void LobbySideMenuButtons::Init() {
    _costumeOnboardingUIArrow->Hide();
    _upgradeSmithy->SetActive(false);
    // `Co_OpenAnim` looks up its type here, so a feature needs an entry before it can be passed to
    // `OpenContents`. `Temp_1` has none and no handler that would announce it.
    _openIconInfos = {
        {ButtonType::Ability, {GO_AbilityFxIcon, GO_AbilityMoveIcon, "Character Ability"}},
        {ButtonType::Weapon, {GO_WeaponFxIcon, GO_WeaponMoveIcon, "Weapon Inventory"}},
        {ButtonType::Gacha, {GO_GachaFxIcon, GO_GachaMoveIcon, "Gacha"}},
        {ButtonType::Costume, {GO_CostumeFxIcon, GO_CostumnMoveIcon, "Costume"}},
    };
    // Recorded before any flight moves the icon, because every flight starts again from these
    // values. Only the x scale is kept, so the icon is taken to be scaled evenly.
    _openFxIconStartPos = GO_OpenIcon->Position();
    _openFxStartScale = GO_OpenIcon->LocalScale().x;

    for (UIMenuButton* button : _uIMenuButtons) {
        // The first button of a type wins; a second one of the same type is neither stored nor
        // initialised here.
        if (_uIMenuButtonDict.TryAdd(button->GetMenuType(), button)) {
            button->Init({this, &LobbySideMenuButtons::OnButtonEvent});
        }
    }

    const CurrencyInfo price = GachaManager::Price();
    _ticketIcon->SetSprite(CacheResourceManager::Instance().GetCurrencyIcon(price.CostType));
    _ticketValue->SetText(fmt::format("{0}", price.Amount));
    constexpr auto gem = E_StackableItemType::Stackable_Gem;
    // The currency event reports only later changes, so the present amount is fed in by hand. It
    // has an effect only when a draw is priced in gems, as other types are ignored.
    UpdateGachaAvailable(gem, UserCurrencyManager::GetStackableItemAmount(gem));

    SetListening(true);
    _UIMenuButton_Portal->SetVisible(false);
    _UIMenuButton_Portal->Init();
    Show({}, {});
}

void LobbySideMenuButtons::Release() {
    SetListening(false);
    OnSettingBtnTouched.Clear();
}

void LobbySideMenuButtons::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    // The flight is stopped before its nodes are hidden, otherwise the coroutine would carry on
    // and could switch them on again.
    _openContentsCor.Stop();
    HideOpenFx();
    GetNode().SetActive(true);
    RefreshUI();
    // Lifts the click block that `OpenGacha` sets for the length of a draw.
    EnableClickMenuButtons(true);
    // `HideOpenFx` has already asked for the arrow, but perhaps while the menu was still inactive,
    // when none is placed. It is asked for again now that the menu is active.
    ShowOnboarding();
}

void LobbySideMenuButtons::Hide() {
    GetNode().SetActive(false);
    OnBoardingManager::Instance().HideUIArrow();
}

void LobbySideMenuButtons::RefreshUI() {
    for (const Feature& feature : Features) {
        MenuButton(feature.button).SetIsLock(!IsOpen(feature.opener));
    }
    UpdateVisible_UI_Minimap(IsOpen(E_OpenContentsType::OpenWorldMap));
    UpdateVisibleSmithy(IsOpen(E_OpenContentsType::OpenGachaSmithy));
    RefreshRedDots();
}

void LobbySideMenuButtons::EnableClickMenuButtons(bool enable) {
    for (const auto& [type, button] : _uIMenuButtonDict) {
        button->SetIsEnableClick(enable);
    }
}

bool LobbySideMenuButtons::VisibleReturnHomeBtn() const {
    return _UIMenuButton_Portal->Visible();
}

void LobbySideMenuButtons::SetVisibleReturnHomeBtn(bool visible) {
    _UIMenuButton_Portal->SetVisible(visible);
}

void LobbySideMenuButtons::OnShowOnboarding(E_TutoProgress tutoProgress) {
    const auto pointAt = [&](ButtonType type) {
        // A hidden menu must not pull the arrow onto its buttons. Nothing is lost by skipping it,
        // since `Show` asks for the current step again.
        if (GetNode().IsActiveSelf()) {
            OnBoardingManager::Instance().SetUIArrow(tutoProgress, MenuButton(type).GetNode().Position());
        }
    };
    switch (tutoProgress) {
        case E_TutoProgress::EquipWeapon:
        case E_TutoProgress::UnlockWeaponSlot:
        case E_TutoProgress::EquipSubWeapon:
        case E_TutoProgress::RecycleWeapon:
        case E_TutoProgress::LevelUpWeapon: pointAt(ButtonType::Weapon); break;
        case E_TutoProgress::CreateWeapon: pointAt(ButtonType::Gacha); break;
        default: break;
    }
}

void LobbySideMenuButtons::ShowOnboarding() {
    OnShowOnboarding(OnBoardingManager::CurrentStep());
}

void LobbySideMenuButtons::RefreshCurrency(E_StackableItemType type, std::int64_t amount) {
    UpdateGachaAvailable(type, amount);
    MenuButton(ButtonType::Ability).SetIsNew(AbilityManager::CanAnyAbilityBeUpgraded());
}

void LobbySideMenuButtons::UpdateVisibleReturnHome(const ItemAmounts& /*cargo*/) {
    // Once the flag is set, the portal button follows the cargo both ways: it appears when the
    // cargo is full and goes when it no longer is. Without the flag its visibility is left alone.
    if (OnBoardingManager::IsOnboardingFlagExists(E_OnboardingFlag::Feature_HomePortal)) {
        SetVisibleReturnHomeBtn(UserCurrencyManager::CheckCargoMaxed());
    }
}

void LobbySideMenuButtons::OnChangeOnboardingFlag(E_OnboardingFlag flag, bool onoff) {
    // Covers cargo that was already full when the flag arrives, which would otherwise have to wait
    // for the next cargo change. Clearing the flag does not hide the button.
    if (flag == E_OnboardingFlag::Feature_HomePortal && onoff && UserCurrencyManager::CheckCargoMaxed()) {
        SetVisibleReturnHomeBtn(true);
    }
}

void LobbySideMenuButtons::UpdateVisibleSmithy(bool isOpen) {
    _upgradeSmithy->SetActive(isOpen && UserCurrencyManager::IsEnableSmithyUpgrade());
}

// Buttons are told apart by address. Each place has two, its own and the one on its lock: pressing
// the first does nothing while the place is locked, and pressing the second pops the text that
// tells what to build.
void LobbySideMenuButtons::OnButtonEvent(Button& button) {
    for (const Feature& feature : Features) {
        const UIMenuButton& place = MenuButton(feature.button);
        if (&button == &place.GetButton() && !place.IsLock()) {
            OnMenuButton(place);
        } else if (&button == &place.GetLockButton()) {
            _lockToastPos = place.GetLockToastPos();
            InfoToastView::Pop(feature.lockedText, _lockToastPos);
        }
    }
    if (&button == BTN_Minimap) {
        ViewManager::ShowView<MinimapView>();
    } else if (&button == BTN_Setting) {
        OnSettingBtnTouched();
    } else if (&button == _upgradeSmithyBtn) {
        OnBoardingManager::Instance().HideUIArrow();
        // The menu stays visible under this popup, unlike with the ability, weapon and costume
        // screens. `ShowAgain` is still passed so that closing it refreshes the locks, red dots
        // and the smithy button.
        ViewManager::ShowView<SmithyUpgradePopup>(ShowAgain(),
                                                  DataBase::Require<BuildingData>(BuildingData::Smithy)->id);
    }
}

// Binds or unbinds every handler from one list, so the two directions cannot drift apart. A new
// subscription belongs here rather than in `Init`, or `Release` would leave it bound to this
// object.
void LobbySideMenuButtons::SetListening(bool listening) {
    // `Args` is deduced from both the event and the handler, so a handler whose parameters differ
    // from the event's does not compile.
    const auto listen = [this, listening]<class... Args>(Event<Args...>& event,
                                                         void (LobbySideMenuButtons::*handler)(Args...)) {
        listening ? event += {this, handler} : event -= {this, handler};
    };
    listen(OnBoardingManager::OnChangeTutoProgress, &LobbySideMenuButtons::OnShowOnboarding);
    listen(OnBoardingManager::OnChangeOnboadringFlag, &LobbySideMenuButtons::OnChangeOnboardingFlag);
    listen(UserCurrencyManager::OnChangeStackableItem, &LobbySideMenuButtons::RefreshCurrency);
    listen(UserCurrencyManager::OnChangeStackableItem_Cargo, &LobbySideMenuButtons::UpdateVisibleReturnHome);

    const auto onOpen = [this, listening](E_OpenContentsType contents, void (LobbySideMenuButtons::*handler)(bool)) {
        OnBoardingManager& tutorial = OnBoardingManager::Instance();
        listening ? tutorial.AddOpenAction(contents, {this, handler})
                  : tutorial.RemoveOpenAction(contents, {this, handler});
    };
    onOpen(E_OpenContentsType::OpenAbility, &LobbySideMenuButtons::UpdateVisible_UI_Ability);
    onOpen(E_OpenContentsType::OpenWeaponInventory, &LobbySideMenuButtons::UpdateVisible_UI_WeaponInventory);
    onOpen(E_OpenContentsType::OpenGacha, &LobbySideMenuButtons::UpdateVisible_UI_Gacha);
    onOpen(E_OpenContentsType::OpenCostume, &LobbySideMenuButtons::UpdateVisible_UI_Costume);
    onOpen(E_OpenContentsType::OpenWorldMap, &LobbySideMenuButtons::UpdateVisible_UI_Minimap);
    onOpen(E_OpenContentsType::OpenGachaSmithy, &LobbySideMenuButtons::UpdateVisibleSmithy);
}

void LobbySideMenuButtons::RefreshRedDots() {
    MenuButton(ButtonType::Ability).SetIsNew(AbilityManager::CanAnyAbilityBeUpgraded());
    // The weapon mark is updated only through this method, while the ability mark is also
    // rechecked on each currency change.
    MenuButton(ButtonType::Weapon).SetIsNew(WeaponManager::HasNewWeapon());
}

void LobbySideMenuButtons::UpdateGachaAvailable(E_StackableItemType type, std::int64_t amount) {
    if (const CurrencyInfo price = GachaManager::Price(); type == price.CostType) {
        // Owning exactly the price is enough: at a price of 10, an amount of 10 lights the button
        // and 9 turns it off and tints the price.
        const bool affordable = amount >= price.Amount;
        const SO_ConfigData& config = SO_ConfigData::Instance();
        _gachaBtnBG_On->SetActive(affordable);
        _gachaBtnBG_Off->SetActive(!affordable);
        _ticketValue->SetColor(affordable ? config.Color_White : config.Color_PinkNotGood);
    }
}

void LobbySideMenuButtons::OnMenuButton(const UIMenuButton& pressed) {
    switch (pressed.GetMenuType()) {
        case ButtonType::Ability:
            Hide();
            ViewManager::ShowView<AbilityPopupView>(ShowAgain());
            break;
        case ButtonType::Weapon:
            Hide();
            ViewManager::ShowView<WeaponManagementView>(ShowAgain());
            break;
        case ButtonType::Costume:
            Hide();
            ViewManager::ShowView<CostumeManagementView>(ShowAgain());
            _costumeOnboardingUIArrow->Hide();
            break;
        case ButtonType::Gacha:
            SoundManager::PlaySfx(SoundData::UI_Click_Switch);
            // A draw keeps the menu on screen, so there is no `Hide` as in the cases above. When
            // no weapon comes back, the click sound is the only effect and the arrow stays.
            if (WeaponStatusPtr drawn = GachaManager::TryWeaponGacha()) {
                OnBoardingManager::Instance().HideUIArrow();
                SoundManager::PlaySfx(SoundData::UI_Craft_Proc);
                OpenGacha(std::move(drawn));
            }
            break;
        case ButtonType::Temp_1: break;
    }
}

Callback<> LobbySideMenuButtons::ShowAgain() {
    return {this, [this] { Show({}, {}); }};
}

void LobbySideMenuButtons::OpenGacha(WeaponStatusPtr weapon) {
    ViewManager::HideView<WeaponEquipmentView>();
    // Clicks stay off until `Show` runs again, which the result view brings about through
    // `ShowAgain`. This keeps a second draw from starting while the first is still being animated.
    EnableClickMenuButtons(false);
    _openGachaCor.Stop();
    _openGachaCor = StartRoutine(Co_OpenGacha(std::move(weapon)));
}

Routine LobbySideMenuButtons::Co_OpenGacha(WeaponStatusPtr weapon) {
    _gachaAnim->Play("Pound");
    // Gives the animator a frame to enter "Pound". Checked at once, the wait below could still
    // find the previous state and end before the animation began.
    co_await NextFrame();
    co_await WaitUntil([this] { return !_gachaAnim->IsInState("Pound"); });
    WeaponEquipmentView::Present(weapon, ShowAgain());
}

void LobbySideMenuButtons::OpenContents(ButtonType type, bool isOpen) {
    MenuButton(type).SetIsLock(!isOpen);
    RefreshRedDots();
    if (type == ButtonType::Costume) {
        _costumeOnboardingUIArrow->Hide();
    }
    // The target is read now and passed by value, so the flight heads for where the button's icon
    // stands at this moment, even if the icon moves later.
    OpenAnim(type, MenuButton(type).GetIconSprite().GetNode().Position());
}

void LobbySideMenuButtons::OpenAnim(ButtonType type, Vec3 endPos) {
    // With the menu or one of its parents inactive, the lock has already been updated but the
    // flight is skipped, and it is not made up for later.
    if (!GetNode().IsActiveInHierarchy()) {
        return;
    }
    // All features share one set of effect nodes, so only one flight can run. If the weapon button
    // opens while the ability icon is flying, the ability flight is cut off and the weapon flight
    // starts from the beginning.
    if (IsPlayingFx()) {
        _openContentsCor.Stop();
        HideOpenFx();
    }
    _openContentsCor = StartRoutine(Co_OpenAnim(type, endPos));
}

Routine LobbySideMenuButtons::Co_OpenAnim(ButtonType type, Vec3 endPos) {
    co_await NextFrame();
    // The arrow makes way for the celebration, and `HideOpenFx` puts it back. The two waits below
    // hold the flight until the camera and the stage unlock report that they are done.
    OnBoardingManager::Instance().HideUIArrow();
    co_await NextFrame();
    co_await WaitUntil([] { return !CameraManager::IsWaitMove(); });
    co_await WaitUntil([] { return WorldManager::Instance().IsStageUnlockFinish(); });

    // The other icons are switched off explicitly because `HideOpenFx` does not touch them, so
    // those of the previous feature are still on.
    for (const auto& [itsType, info] : _openIconInfos) {
        info.FxIcon->SetActive(itsType == type);
        info.MoveIcon->SetActive(itsType == type);
    }
    TMP_ContentsLabel->SetText(_openIconInfos.At(type).OpenText);
    // The last flight left the icon on its button at the end scale, so position and scale are
    // reset before anything becomes visible.
    _openFxIcon->SetPosition(_openFxIconStartPos);
    GO_OpenIcon->SetPosition(_openFxIconStartPos);
    GO_OpenIcon->SetLocalScale(_openFxStartScale);
    GO_OpenFx->SetActive(true);
    AMT_Anim->GetNode().SetActive(true);
    AMT_Anim->Play("Appear");

    co_await WaitUntil([this] { return AMT_Anim->IsInState("Appear"); });
    // `HideOpenFx` switched this node off, so finding it active means that the present run of
    // "Appear" has reached the point of take-off.
    co_await WaitUntil([this] { return GO_OpenIcon->IsActiveInHierarchy(); });
    co_await Co_MoveIcon(endPos);
    // The flight and the clip overlap, and whichever ends last decides when the effect is taken
    // down.
    co_await WaitUntil([this] { return AMT_Anim->HasFinished("Appear"); });
    HideOpenFx();
}

Routine LobbySideMenuButtons::Co_MoveIcon(Vec3 endPos) {
    using VectorExtensions::CalcBezier;
    // The control point is start + (end - start) * ratio. From x = 100 to x = 300 with a ratio of
    // -0.5 it lies at 0, behind the start, so the icon first backs away from its button.
    const Vec3 control = Math::LerpUnclamped(_openFxIconStartPos, endPos, _middleMoveRatio);
    // A move time of zero skips the loop and with it the division, and the icon lands at once.
    for (float elapsed = 0.0f; elapsed < _iconMoveTime; elapsed += Time::Delta()) {
        const float t = elapsed / _iconMoveTime;
        GO_OpenIcon->SetPosition(CalcBezier(_openFxIconStartPos, control, endPos, _moveCurve.Evaluate(t)));
        // A single number is run through the 2D curve by doubling it into a `Vec2`, and x is read
        // back. The middle scale only pulls on the curve: from 1 through 4.5 to 1, the halfway
        // value is 0.25 + 2.25 + 0.25 = 2.75.
        const Vec2 scale =
            CalcBezier(Vec2(_openFxStartScale), Vec2(_middleScale), Vec2(_endScale), _scaleCurve.Evaluate(t));
        GO_OpenIcon->SetLocalScale(Flat(scale.x));
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact final position and scale are set here.
    GO_OpenIcon->SetPosition(endPos);
    GO_OpenIcon->SetLocalScale(Flat(_endScale));
}

void LobbySideMenuButtons::HideOpenFx() {
    AMT_Anim->GetNode().SetActive(false);
    GO_OpenIcon->SetActive(false);
    GO_OpenFx->SetActive(false);
    // Brings back the arrow that the flight had hidden, for whatever step is current by now.
    ShowOnboarding();
}

}  // namespace Zentoria::UI
