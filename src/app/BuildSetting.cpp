/*
 * Loads the build's settings on first use and answers from that one shared instance afterwards.
 * Getters go through singleton(), except the release log switch, which looks at the instance
 * without loading it. Values that differ by store are chosen through pointers to members.
 */
#include "app/BuildSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Quillfen::BuildTools {
namespace {

std::shared_ptr<BuildSetting>& Instance() {
    static std::shared_ptr<BuildSetting> instance;
    return instance;
}

// Both arguments name a field rather than a value, so the store is looked up at the time of the
// call.
const std::string& ForStore(std::string BuildSetting::*android, std::string BuildSetting::*ios) {
    return BuildSetting::singleton().*(BuildSetting::IsAndroid() ? android : ios);
}

}  // namespace

BuildSetting& BuildSetting::singleton() {
    std::shared_ptr<BuildSetting>& instance = Instance();
    if (!instance) {
        instance = Engine::Resources::Load<BuildSetting>(ResourcePath);
    }
    if (!instance) {
        // The default object is stored before the error is logged, because App's log listener
        // calls IS_DEV and would otherwise enter the loading again.
        instance = std::make_shared<BuildSetting>();
        Engine::Log::Error("[Quillfen.BuildSetting] There is no asset at {}", ResourcePath);
    }
    return *instance;
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    return Instance() && Instance()->_isOnDebugLogAtReleaseMode;
}

const std::string& BuildSetting::SLACK() {
    const BuildSetting& setting = singleton();
    if (!setting._slack.empty()) {
        return setting._slack;
    }
    return setting._isDeployAll ? setting._deployAllChannel : setting._internalChannel;
}

const std::string& BuildSetting::REWARDED_AD_ID() {
    return ForStore(&BuildSetting::_rewardedVideo_aos, &BuildSetting::_rewardedVideo_ios);
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return ForStore(&BuildSetting::_interstitial_aos, &BuildSetting::_interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID() {
    return ForStore(&BuildSetting::_banner_aos, &BuildSetting::_banner_ios);
}

const std::string& BuildSetting::MREC_AD_ID() {
    return ForStore(&BuildSetting::_mrec_aos, &BuildSetting::_mrec_ios);
}

const std::string& BuildSetting::APPOPEN_AD_ID() {
    return ForStore(&BuildSetting::_appopen_ads_aos, &BuildSetting::_appopen_ads_ios);
}

std::string BuildSetting::DATABASE_URL() {
    const std::string& address = singleton()._databaseAddress;
    // An empty address stays empty instead of becoming "/statics", since callers take empty to
    // mean no database.
    return address.empty() ? address : address + "/statics";
}

}  // namespace Quillfen::BuildTools
