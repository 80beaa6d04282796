#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Quillfen::BuildTools {

/// Everything that differs between builds of the game: one asset, loaded by the first getter that needs it.
/// An empty address means that no request is made; an empty ad unit switches its format off.
class BuildSetting {
public:
    enum class Store { Android, Ios };

    static constexpr std::string_view ResourcePath = "Quillfen/BuildSetting";

    /// Without the asset this logs an error once and gives the values below.
    static BuildSetting& singleton();

    static bool IS_DEV() { return singleton()._dev; }
    static bool IS_DeployAll() { return singleton()._isDeployAll; }
    /// False until something else has loaded the asset.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    static bool IsAndroid() { return singleton()._store == Store::Android; }

    static const std::string& CODE() { return singleton()._code; }
    static const std::string& ATTRIBUTION_KEY() { return singleton()._attribution; }
    static const std::string& ATTRIBUTION_SECRET() { return singleton()._attribution_secret; }
    static const std::string& APPLE_STORE_ID() { return singleton()._apple_store_id; }
    static const std::shared_ptr<Engine::Sprite>& PartnerLogo() { return singleton()._partnerLogo; }

    /// The chat channel for error reports: the build's own, or else the studio's for this kind of build.
    static const std::string& SLACK();
    static const std::string& DEVELOPER_ID() { return singleton()._developerId; }
    static const std::vector<std::string>& EX_DEVELOPER_IDS() { return singleton()._exDeveloperIds; }

    // The ad units of the store that the build is for.
    static const std::string& REWARDED_AD_ID();
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& MREC_AD_ID();
    static const std::string& APPOPEN_AD_ID();

    /// Where the studio's database keeps the design tables; empty without a database.
    static std::string DATABASE_URL();

    // Set by the asset.
    bool _dev = false;
    std::string _code;
    std::string _attribution;
    std::string _attribution_secret;  ///< Five integers with commas between them.
    std::string _apple_store_id;
    std::string _slack;
    std::string _developerId;
    std::vector<std::string> _exDeveloperIds;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    std::shared_ptr<Engine::Sprite> _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;

    Store _store = Store::Android;
    std::string _storePageAddress;  ///< The store's app-details page, without its query.
    std::string _mediationKey;      ///< Secret: never log it.
    std::string _databaseAddress;
    std::string _chatAddress;  ///< The chat service's web API, up to the method's name.
    std::string _chatToken;    ///< Secret: never log it.
    std::string _deployAllChannel;
    std::string _internalChannel;
    std::string _countryLookupAddress;  ///< Up to "/country".
    std::string _revenueAddress;        ///< Up to "/revenue_records".
    bool _uploadsRevenue = false;
};

}  // namespace Quillfen::BuildTools
