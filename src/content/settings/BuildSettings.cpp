/*
 * Puts the settings assets of the app shell and the services into the Resources registry, under
 * path constants that the classes themselves declare. Each registration hands over a factory,
 * which either fills in values here or returns a default-constructed object.
 */
#include "content/settings/BuildSettings.h"

#include <cstdlib>

#include "Zentoria.h"
#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/LaunchOptions.h"
#include "app/notices/UpdateNotifyHelper.h"
#include "data/statics/Parser.h"
#include "engine/core/Resources.h"
#include "services/ads/AmazonSetting.h"
#include "services/analytics/AdjustEventSettings.h"
#include "services/analytics/AdjustEvents.h"
#include "services/analytics/AnalyticsV2Settings.h"

namespace Zentoria::Content {
namespace {

// For assets whose member defaults are enough. The factory captures nothing, so it does not depend
// on how long `path` lives.
template <class Asset>
void RegisterDefaults(std::string_view path) {
    Resources::Register<Asset>(path, [] { return std::make_shared<Asset>(); });
}

/// No address is set, so the game opens no connection.
std::shared_ptr<BuildSetting> MakeBuildSetting() {
    auto build = std::make_shared<BuildSetting>();
    // Read inside the factory, so it reflects the launch options at the moment the asset is built.
    build->_dev = LaunchOptions::Current().developerBuild;
    build->_code = "zen";
    build->_rewardedVideo_aos = "local-rewarded";
    build->_interstitial_aos = "local-interstitial";
    build->_banner_aos = "local-banner";
    // getenv returns null when the variable is not set; the token then keeps its default.
    if (const char* token = std::getenv("ZENTORIA_CHAT_TOKEN")) {
        build->_chatToken = token;
    }
    return build;
}

std::shared_ptr<AdjustEventSettings> MakeAttributionTokens() {
    auto tokens = std::make_shared<AdjustEventSettings>();
    tokens->_firstOpenEventInfos = {{EFirstOpenStyle::App, "local_first_open"}};
    return tokens;
}

}  // namespace

void RegisterBuildSettings() {
    Resources::Register<BuildSetting>(BuildSetting::ResourcePath, MakeBuildSetting);
    // Registered under the interface type, so it has to be requested as IParser, not as Parser.
    Resources::Register<IParser>(App::ParserPath, [] { return std::make_shared<Parser>(); });
    Resources::Register<AdjustEventSettings>(AdjustEventSettings::RESOURCE_PATH, MakeAttributionTokens);
    RegisterDefaults<AdjustEvents>(AdjustEvents::ResourcePath);
    RegisterDefaults<AmazonSetting>(AmazonSetting::ResourcePath);
    RegisterDefaults<AnalyticsV2Settings>(AnalyticsV2Settings::ResourcePath);
    RegisterDefaults<UpdateNotifySettings>(UpdateNotifySettings::SettingsPath);
}

}  // namespace Zentoria::Content
