/*
 * Links the offer cycle in RewardInst to the view that shows it and to the rewarded video that
 * pays it out. SetView must come first, because ShowView does nothing without a view. ShowView
 * builds the cycle once, hands it to the button together with PlayRV, and starts its timer. All
 * state is static, so there is one offer and one view at a time.
 */
#include "meta/lobby/offer/IngameRVManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/IngameRVData.h"
#include "data/statics/RemoteConfig.h"
#include "economy/stackables/StackableItemHelper.h"
#include "foundation/text/LogClassPrinter.h"
#include "foundation/toast/SimpleToastMessage.h"
#include "meta/lobby/offer/IngameRVView.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Zentoria::ForIngameRV {

namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("IngameRVManager", "#acdb41");
    return printer;
}

ERewardedPlacement PlacementOf(E_StackableItemType type) {
    using enum E_StackableItemType;
    // A range test, so it relies on the soul stone kinds being numbered without a foreign kind
    // between the first and the fifth.
    if (type >= Stackable_SoulStone && type <= Stackable_SoulStone5) {
        return ERewardedPlacement::SoulStoneRV;
    }
    if (type == Stackable_Gold) {
        return ERewardedPlacement::GoldRV;
    }
    return type == Stackable_Gem ? ERewardedPlacement::GemRV : ERewardedPlacement::IngameRV;
}

}  // namespace

void IngameRVManager::SetView(IngameRVView* view) {
    if (_view) {
        Printer().Error("SetView", "View를 두번 연결했습니다.");
    } else if (view == nullptr) {
        Printer().Error("SetView", fmt::format("VIEW_PATH({})가 유효하지 않습니다.", VIEW_PATH));
    } else {
        _view = view;
    }
}

void IngameRVManager::ShowView() {
    if (!_view || _isVisibleView) {
        return;
    }
    // The cycle has to exist before its pointer goes to the view. If the database is not ready the
    // pointer is null, which the button accepts by staying idle.
    CreateInstances();
    _view->SetRewardInfo(_reward.get(), &PlayRV);
    StartTimer();
    _view->Show();
    _isVisibleView = true;
}

void IngameRVManager::HideView() {
    if (_view && _isVisibleView) {
        // The instance is kept, so the next ShowView restarts the same one from its first wait.
        StopTimer();
        _view->Hide();
        _isVisibleView = false;
    }
}

void IngameRVManager::CreateInstances() {
    if (_reward) {
        return;
    }
    if (!DataBase::Initialized()) {
        Printer().Error("CreateInstances", "Quillfen.Statics.DataBase가 초기화되지 않았습니다.");
        return;
    }
    using StringExtension::RemoteConfigToFloat;
    // The durations are read from the remote config only here, so values that change later do not
    // reach an existing cycle.
    _reward = std::make_unique<RewardInst>(RemoteConfigToFloat(RemoteConfig::IG_RV_START_WAIT_DURATION),
                                           RemoteConfigToFloat(RemoteConfig::IG_RV_WAIT_DURATION),
                                           RemoteConfigToFloat(RemoteConfig::IG_RV_DURATION), &GetRewardData,
                                           &CheckPlayableRV);
}

void IngameRVManager::StartTimer() {
    if (_reward) {
        _reward->StartTimer();
    }
}

void IngameRVManager::StopTimer() {
    if (_reward) {
        _reward->StopTimer();
    }
}

int IngameRVManager::RemoteConfigGroup() {
    // -1 means not read yet; after that the group stays fixed.
    if (_remoteConfigGroup == -1) {
        _remoteConfigGroup = StringExtension::RemoteConfigToInt(RemoteConfig::INGAME_RV_GROUP);
    }
    return _remoteConfigGroup;
}

const IngameRVData* IngameRVManager::GetRewardData() {
    // Rounded up to a whole percent: a rate of 0.421 asks for 43, and exactly 0 stays 0.
    const int percent = Math::CeilToInt(UserCurrencyManager::ExpRate() * 100.0f);
    return IngameRVData::GetRandomData(RemoteConfigGroup(), UserCurrencyManager::Level(), percent);
}

bool IngameRVManager::CheckPlayableRV() {
    return AdsHelper::RewardedVideo::IsAdReady();
}

void IngameRVManager::PlayRV(const IRewardInst& iReward, Vec3 rewardSpreadWorldPos) {
    // Checked again because the cycle asks only when it draws an offer; a refusal here leaves the
    // offer standing.
    if (!CheckPlayableRV()) {
        SimpleToastMessage::Show("There are no ads available to watch.\nPlease try again later.");
        return;
    }
    // The next offer may be drawn before the video ends.
    const E_StackableItemType type = iReward.RewardCurrencyType();
    const std::int64_t amount = iReward.RewardCurrenctAmount();
    const ERewardedPlacement placement = PlacementOf(type);
    // The offer is spent before the video starts, so it cannot be taken twice, and a video that is
    // broken off does not bring it back.
    _reward->ReceiveReward();

    AdsHelper::RewardedVideo::Show(placement, [=](bool watched) {
        if (!watched) {
            SimpleToastMessage::Show("AD Play Failure");
            return;
        }
        // A zero position means no starting point for the icons. Otherwise the effect is set up
        // before the amount is added, since it applies to the gain that follows.
        if (!Math::IsZero(rewardSpreadWorldPos)) {
            StackableItemHelper::Set_UseAbsorbFx(type, true);
            StackableItemHelper::SetSpreadPoint_FromUI(type, rewardSpreadWorldPos);
        }
        UserCurrencyManager::AddStackableItem(type, amount);
        AnalyticsHelper::SendADExtensionRVEvent(UserCurrencyManager::Level(), Enum::Name(placement));
    });
}

// Pays the current offer times the factor, with no video and without ending the offer.
void IngameRVManager::DEV_GetRVReward(int multipleFactor) {
    if (_reward) {
        UserCurrencyManager::AddStackableItem(_reward->RewardCurrencyType(),
                                              _reward->RewardCurrenctAmount() * multipleFactor);
    }
}

}  // namespace Zentoria::ForIngameRV
