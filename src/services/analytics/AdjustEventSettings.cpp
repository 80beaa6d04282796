#include "services/analytics/AdjustEventSettings.h"

#include "services/SettingsAsset.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

template <class Key>
std::optional<std::string> TokenOf(const std::map<Key, std::string>& tokens, const Key& key) {
    const auto found = tokens.find(key);
    return found != tokens.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

const AdjustEventSettings& AdjustEventSettings::Instance() {
    static const auto instance = [] {
        auto settings = LoadOrDefault<AdjustEventSettings>(RESOURCE_PATH);
        settings->Init();
        return settings;
    }();
    return *instance;
}

void AdjustEventSettings::Init() {
    for (const auto& [style, token] : _firstOpenEventInfos) {
        if (style != EFirstOpenStyle::Unknown) {
            _firstOpenEventInfoSet[style] = token;
        }
    }
    for (const auto& [valueStyle, actionStyle, value, token] : _specificValueEventInfos) {
        if (valueStyle != ESpecificValueStyle::Unknown && actionStyle != ESpecificActionStyle::Unknown) {
            _specificValueEventInfoSet[{valueStyle, actionStyle, value}] = token;
        }
    }
    for (const auto& [style, token] : _iapEventInfos) {
        if (style != EIapActionStyle::Unknown && !token.empty()) {
            _iapEventInfoSet[style] = token;
        }
    }
}

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
    return TokenOf(_firstOpenEventInfoSet, style);
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                         ESpecificActionStyle actionStyle,
                                                                         int value) const {
    return TokenOf(_specificValueEventInfoSet, std::tuple(valueStyle, actionStyle, value));
}

std::optional<std::string> AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style) const {
    return TokenOf(_iapEventInfoSet, style);
}

}  // namespace Quillfen::Core::AnalyticsV2
