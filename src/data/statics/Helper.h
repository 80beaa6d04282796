#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/statics/Parser.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Statics {

/// Loads the design tables. The index "text/statics/versions" gives each table's name and version, and the table is
/// the resource "text/statics/<name>_<version>". A table that is missing is passed over in silence.
///
///     Helper::Init(std::make_shared<Parser>());
///     Helper::Load([](bool isSucceed) { ... });
class Helper {
public:
    using LoadingListener = std::function<void(bool isSucceed)>;

    static void Init(std::shared_ptr<IParser> parser);
    /// `LoadFromResources`, and the callback before it returns.
    static void Load(const LoadingListener& callback = {});
    /// False only when there is no index.
    static bool LoadFromResources();
    /// The text of a packaged table.
    static std::optional<std::string> LoadData(std::string_view fileName, int version);
    /// The index of the last load as JSON; empty when there was none.
    static std::string staticVersions();

    /// Fetches the index from `URL`, and the tables whose version is not packaged. Without an answer it loads the
    /// packaged ones.
    static Routine Co_LoadFromServer(LoadingListener callback);
    static std::string URL();
    /// Fetched tables are not kept.
    static void SaveToLocal(std::string_view /*fileName*/, int /*version*/, std::string_view /*loadedString*/) {}
};

}  // namespace Quillfen::Statics
