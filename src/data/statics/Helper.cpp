/*
 * Reads an index of table names and versions, then hands each table's text to one shared parser.
 * The text comes from packaged resources or, on the server route, from a download. Both routes
 * read the index with `ReadIndex` and try the packaged copy of a table first through
 * `ParsePackaged`. The server route is a coroutine that polls its calls once per frame and falls
 * back to `Load` when it gets no usable index. The parser and the current index live in one shared
 * state, so another parser has to be set through `Init` before a load starts.
 */
#include "data/statics/Helper.h"

#include <nlohmann/json.hpp>

#include "app/BuildSetting.h"
#include "data/statics/TableText.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Resources.h"
#include "foundation/text/CollectionExtensions.h"
#include "foundation/text/Columns.h"

namespace Quillfen::Statics {
namespace {

constexpr std::string_view Folder = "text/statics";
constexpr std::string_view SEP = "/";
constexpr std::string_view VERSION = "versions";
constexpr std::string_view DATA = "data";
constexpr std::string_view POST_FIX = ".json";
constexpr float IndexWaitSeconds = 15.0f;

// A parser is in place from the start, so loading also works when `Init` was not called.
struct State {
    std::shared_ptr<IParser> _parser = std::make_shared<Parser>();
    nlohmann::ordered_json staticVersionSet;  ///< An object, or null.
};

State& singleton() {
    static State state;
    return state;
}

struct IndexEntry {
    std::string name;
    int version;
};

/// The tables of an index, which becomes the current one; none, with an error line, when it is not a JSON object.
std::optional<std::vector<IndexEntry>> ReadIndex(std::string_view text, std::string_view source) {
    nlohmann::ordered_json index = ReadTableJson(text, source);
    if (!index.is_object()) {
        // A discarded value is text that did not parse as JSON; the line below is for valid JSON
        // of another kind, such as an array.
        if (!index.is_discarded()) {
            Log::Error("Static - {} is not a JSON object.", source);
        }
        return std::nullopt;
    }
    std::vector<IndexEntry> tables;
    for (const auto& member : index.items()) {
        tables.push_back(
            {member.key(), CollectionExtensions::IntValue(StringExtensions::MemberText(index, member.key()))});
    }
    // The move comes after the loop, which still reads from `index`. On the failing path above,
    // the previous index stays current.
    singleton().staticVersionSet = std::move(index);
    return tables;
}

// False means only that this version is not packaged. What the parser makes of the text is not
// reported.
bool ParsePackaged(const IndexEntry& table) {
    const std::optional<std::string> text = Helper::LoadData(table.name, table.version);
    if (text) {
        singleton()._parser->ParseStatic(table.name, *text);
    }
    return text.has_value();
}

/// Null when the build has no database.
std::shared_ptr<const Http::Call> Fetch(std::string_view path) {
    if (BuildSetting::DATABASE_URL().empty()) {
        return nullptr;
    }
    Http::Request request;
    // "versions" becomes "<URL>/versions.json", and "NpcData/data" becomes
    // "<URL>/NpcData/data.json".
    request.url = fmt::format("{}{}{}{}", Helper::URL(), SEP, path, POST_FIX);
    request.timeOutSeconds = IndexWaitSeconds;
    return Http::Send(std::move(request));
}

void KeepIndex(std::string_view text) {
    const std::filesystem::path path = Files::DataFolder() / "versions.txt";
    Log::Info("path {}", path.string());
    if (const Files::Result written = Files::Replace(path, text); !written) {
        Log::Error("Static - Cannot write {}: {}", path.string(), written.error);
    }
}

}  // namespace

void Helper::Init(std::shared_ptr<IParser> parser) {
    singleton()._parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    const bool isSucceed = LoadFromResources();
    if (callback) {
        callback(isSucceed);
    }
}

bool Helper::LoadFromResources() {
    const std::string path = fmt::format("{}{}{}", Folder, SEP, VERSION);
    const auto index = Resources::Load<TextAsset>(path);
    if (!index) {
        return false;
    }
    // A malformed index counts as an empty one here: no table is parsed and the result is still
    // true.
    for (const IndexEntry& table : ReadIndex(index->text, path).value_or(std::vector<IndexEntry>())) {
        ParsePackaged(table);
    }
    return true;
}

std::optional<std::string> Helper::LoadData(std::string_view fileName, int version) {
    const auto asset = Resources::Load<TextAsset>(fmt::format("{}{}{}_{}", Folder, SEP, fileName, version));
    if (!asset) {
        return std::nullopt;
    }
    Resources::Unload(asset.get());
    return asset->text;
}

std::string Helper::staticVersions() {
    const nlohmann::ordered_json& index = singleton().staticVersionSet;
    return index.is_null() ? std::string() : index.dump();
}

std::string Helper::URL() {
    return fmt::format("{}{}{}", BuildSetting::DATABASE_URL(), SEP, BuildSetting::CODE());
}

// The callback is taken by value, so it lives in the coroutine's frame while the routine is
// suspended.
Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    const auto index = Fetch(VERSION);
    // The wait ends at an answer, after 15 seconds of frame time, or at once without a database.
    // The call is therefore tested again below.
    for (float left = IndexWaitSeconds; index && !index->IsDone() && left > 0.0f; left -= Time::Delta()) {
        co_await NextFrame();
    }
    std::optional<std::vector<IndexEntry>> tables;
    if (index && index->IsDone() && index->Result()) {
        tables = ReadIndex(index->Result().body, "The server's index");
    }
    // No database, a timeout, a failed request and a malformed index all end here. `Load` then
    // runs the callback, so it is not called a second time.
    if (!tables) {
        Load(callback);
        co_return;
    }
    KeepIndex(index->Result().body);

    bool isSucceed = true;
    // Missing tables are fetched one after another. One failure makes the result false, but the
    // remaining tables are still loaded.
    for (const IndexEntry& table : *tables) {
        if (ParsePackaged(table)) {
            continue;
        }
        const auto call = Fetch(fmt::format("{}{}{}", table.name, SEP, DATA));
        // This wait has no countdown of its own and relies on the time limit that `Fetch` sets on
        // the request.
        while (!call->IsDone()) {
            co_await NextFrame();
        }
        if (call->Result()) {
            singleton()._parser->ParseStatic(table.name, call->Result().body);
        } else {
            Log::Error("Static - Cannot fetch {}: {}", table.name, call->Result().error);
            isSucceed = false;
        }
    }
    if (callback) {
        callback(isSucceed);
    }
}

}  // namespace Quillfen::Statics
