#include "services/ads/EditorAdapter.h"

#include "app/User.h"
#include "foundation/flow/CoroutineHelper.h"

namespace Quillfen::Ads::Adapter {
namespace {

constexpr float AnswerSeconds = 1.0f;

}  // namespace

void EditorAdapter::ShowInterstitial(Callback<bool> callback, std::string_view, bool, float) {
    CoroutineHelper::WaitAndAction(AnswerSeconds, [callback] { callback(true); });
}

void EditorAdapter::ShowRewardedVideo(Callback<AdManager::Code> callback, std::string_view, bool, float) {
    CoroutineHelper::WaitAndAction(AnswerSeconds, [callback] {
        User::SetLastAdTime(DateTime::Now());
        callback(AdManager::Code::REWARED);
    });
}

}  // namespace Quillfen::Ads::Adapter
