/*
 * Marks a build with a single PUT of the value 1. Its address is made from the build alone, so
 * another mark for the same log leaves the same data behind.
 */
#include "app/StudioDatabase.h"

#include "app/BuildSetting.h"
#include "engine/core/Http.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::StudioDatabase {

void MarkThisBuild(std::string_view log) {
    const std::string& address = BuildSetting::singleton()._databaseAddress;
    if (address.empty()) {
        return;
    }
    const Application::Identity& app = Application::Info();
    // Dots in the identifier and the version become underscores: version 1.2.3 is sent as "1_2_3".
    Http::Send({.method = Http::Method::Put,
                .url = fmt::format("{}/{}/{}/{}/{}.json", address, log, Strings::Replace(app.identifier, ".", "_"),
                                   BuildSetting::IsAndroid() ? "aos" : "ios", Strings::Replace(app.version, ".", "_")),
                .contentType = "application/json",
                .body = "1"});
}

}  // namespace Quillfen::Core::StudioDatabase
