/*
 * Keeps the settings as one JSON object in memory and writes it to the data folder on Flush. Each
 * public function works through a temporary Store, which takes the lock, loads the file if the
 * data folder is a new one, and lets go at the end of the statement.
 */
#include "engine/core/Settings.h"

#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine::Settings {

namespace {

using Json = nlohmann::json;

constexpr std::string_view FileName = "settings.json";

/// The settings of the current data folder, locked for as long as this lives.
class Store {
public:
    Store() {
        if (_state.file != Files::DataFolder() / FileName) {
            Load();
        }
    }

    template <class T>
    T Get(std::string_view key, bool (Json::*isOfType)() const noexcept, T fallback) const {
        // The type is tested before get, which throws on a mismatch such as a number read as a
        // string.
        const auto found = _state.values.find(key);
        return found != _state.values.end() && ((*found).*isOfType)() ? found->get<T>() : fallback;
    }

    /// A number that the type cannot hold, as a hand-edited file may have, reads as the fallback.
    template <class T>
    T GetNumber(std::string_view key, bool (Json::*isOfType)() const noexcept, T fallback) const {
        // Going through double puts the range check before the cast, which would be undefined for
        // 3000000000 read as an int.
        const double value = Get<double>(key, isOfType, fallback);
        const bool fits = value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
        return fits ? static_cast<T>(value) : fallback;
    }

    const Json& Values() const { return _state.values; }

    // Counts as a change even before the caller assigns anything. The reference is for use only
    // while the Store lives, since the lock goes with it.
    Json& Edit() {
        _state.changed = true;
        return _state.values;
    }

    void Flush() {
        if (!_state.changed) {
            return;
        }
        // With replace, invalid UTF-8 in a value is written as U+FFFD; the default handler would
        // throw.
        const std::string text = _state.values.dump(2, ' ', false, Json::error_handler_t::replace);
        if (const Files::Result written = Files::Replace(_state.file, text)) {
            // Cleared only on success, so the next Flush tries a failed write again.
            _state.changed = false;
        } else {
            Log::Error("[Settings.Flush] Cannot write {}: {}", _state.file.string(), written.error);
        }
    }

private:
    struct State {
        std::recursive_mutex mutex;  ///< Recursive, since a log listener may read a setting.
        std::filesystem::path file;
        Json values = Json::object();
        bool changed = false;
    };

    static State& GetState() {
        // Never destroyed, so a call during static destruction still finds it alive.
        static State& state = *new State;
        return state;
    }

    void Load() {
        // Set before anything is logged: a log listener that reads a setting then finds this
        // folder current and does not enter Load again.
        _state.file = Files::DataFolder() / FileName;
        _state.values = Json::object();
        _state.changed = false;
        const Files::Contents contents = Files::Read(_state.file);
        if (contents.status == Files::Contents::Status::Missing) {
            return;
        }
        // Depth 0 is the object itself and depth 1 its direct values; the contents of nested
        // objects and arrays are dropped. Without exceptions, a syntax error gives a discarded
        // value, which fails is_object as a top-level array does.
        const auto dropNested = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
        if (Json parsed = Json::parse(contents.bytes, dropNested, false); parsed.is_object()) {
            _state.values = std::move(parsed);
        } else {
            Files::SetAside(_state.file);
            Log::Error("[Settings.Load] {} is damaged; it is kept aside and the defaults apply", _state.file.string());
        }
    }

    // Must stay above the lock, which is built from it; both are ready before the constructor's
    // body looks at the state.
    State& _state = GetState();
    std::scoped_lock<std::recursive_mutex> _lock{_state.mutex};
};

}  // namespace

bool Has(std::string_view key) {
    return Store().Values().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Store().GetNumber<int>(key, &Json::is_number_integer, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Store().GetNumber<float>(key, &Json::is_number_float, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().Get(key, &Json::is_string, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Edit()[key] = value;
}

void SetString(std::string_view key, std::string_view value) {
    Store().Edit()[key] = value;
}

void DeleteAll() {
    Store().Edit().clear();
}

void Flush() {
    Store().Flush();
}

}  // namespace Engine::Settings
