/*
 * Looks up a tuning value's text by key and converts it to the number type the caller asks for.
 * The numeric readers all go through RemoteConfigToString, so a missing row reaches the parser as
 * empty text.
 */
#include "data/statics/RemoteConfig.h"

#include "foundation/text/CollectionExtensions.h"

namespace Quillfen::Statics {

std::string_view RemoteConfigExtension::GetRemoteConfigValue(std::string_view key) {
    const auto* row = DataBase::Get<RemoteConfig>(key);
    // The view points into the row's own string, so it must not outlive the row.
    return row != nullptr ? row->value : std::string_view();
}

std::string_view StringExtension::RemoteConfigToString(std::string_view key) {
    return RemoteConfigExtension::GetRemoteConfigValue(key);
}

int StringExtension::RemoteConfigToInt(std::string_view key) {
    return CollectionExtensions::IntValue(RemoteConfigToString(key));
}

std::int64_t StringExtension::RemoteConfigToLong(std::string_view key) {
    return CollectionExtensions::LongValue(RemoteConfigToString(key));
}

float StringExtension::RemoteConfigToFloat(std::string_view key) {
    return CollectionExtensions::FloatValue(RemoteConfigToString(key));
}

double StringExtension::RemoteConfigToDouble(std::string_view key) {
    return CollectionExtensions::DoubleValue(RemoteConfigToString(key));
}

}  // namespace Quillfen::Statics
