/*
 * Turns an error into a chat thread by way of coroutines that wait on web calls without blocking
 * the game. `Send` filters and remembers the error, then starts `Co_Send`, which posts the alert,
 * uses the stamp in the answer to reply with the details, and hands the reply's stamp on for the
 * screenshot. Each step needs the stamp of the one before, so the first failure ends the report.
 * The hashes of reported traces and the device's details are shared by all reports of a run.
 */
#include "app/SlackLogger.h"

#include "app/App.h"
#include "app/LaunchOptions.h"
#include "app/RecordJson.h"
#include "app/StudioDatabase.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/scene/Application.h"

namespace Quillfen::Core {
namespace {

using Json = nlohmann::ordered_json;
using Form = std::vector<Http::FormField>;

constexpr auto JNN_COLOR = "color";
constexpr auto JNN_TITLE = "title";
constexpr auto JNN_TEXT = "text";
constexpr auto JNN_THREAD_TS = "ts";
constexpr std::string_view PLATFORM_TYPE = "Android";

constexpr auto DeviceColor = "5040ff";
constexpr auto ErrorColor = "ff5040";
constexpr auto CallStackColor = "50ff40";
// Time between asking for the screenshot and reading its file.
constexpr double UploadDelaySeconds = 2.0;

// The text goes in as an argument and not as the format, so braces in it are printed as they are.
void Say(std::string_view text) {
    Log::Info("SEND_TO_SLACK] {}", text);
}

// The list is sent as JSON text inside one form field.
std::string ToText(const std::vector<SlackLogger::Attachment>& attachments) {
    Json list = Json::array();
    for (const auto& [color, title, text] : attachments) {
        // Three pairs that each start with a string make nlohmann build an object here, not an
        // array of arrays.
        list.push_back({{JNN_COLOR, color}, {JNN_TITLE, title}, {JNN_TEXT, text}});
    }
    return RecordJson::Dump(list);
}

std::string AlertText() {
    const Application::Identity& app = Application::Info();
    std::string text = fmt::format("`Alert!`  `{}`  {}  v{}  {}\n<@{}>", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                                   PLATFORM_TYPE, app.version, app.productName, SlackLogger::SlackUserId());
    for (const std::string& developer : BuildSetting::EX_DEVELOPER_IDS()) {
        text += fmt::format(" <@{}>", developer);
    }
    return text;
}

/// Calls a method of the chat's API as the game's bot.
std::shared_ptr<const Http::Call> Post(std::string_view method, Form form, std::optional<Http::FormField> file = {}) {
    // The form is taken by value because the fields common to all methods are added to it here:
    // the token in front, the bot's icon and name behind, and a file, if there is one, last.
    const BuildSetting& build = BuildSetting::singleton();
    form.insert(form.begin(), {"token", build._chatToken});
    form.push_back({"icon_emoji", ":" + BuildSetting::CODE() + ":"});
    form.push_back({"username", Application::Info().productName});
    if (file) {
        form.push_back(std::move(*file));
    }
    return Http::Send({.method = Http::Method::Post,
                       .url = fmt::format("{}/{}", build._chatAddress, method),
                       .form = std::move(form)});
}

/// The stamp of the message that was posted; none, and a line that says why, when it was not.
std::optional<std::string> ThreadStamp(const Http::Response& answer, std::string_view message,
                                       std::string_view stampName) {
    // With exceptions off, a body that is not JSON gives a discarded value, for which `is_object`
    // is false; the checks below rely on that.
    const Json json = Json::parse(answer.body, nullptr, false);
    // The service reports its own errors as an object without a stamp.
    if (!answer || answer.body.empty() || (json.is_object() && !json.contains(JNN_THREAD_TS))) {
        Say(fmt::format("Failed to send {} message.", message));
        return std::nullopt;
    }
    Say(fmt::format("Send {} message.", message));
    // A body that has text but is no object passes the first check and ends here, with a different
    // line in the log.
    if (!json.is_object()) {
        Say(fmt::format("Failed to parse thread {}", stampName));
        return std::nullopt;
    }
    // The key is known to exist: the first check turned away objects without it, the second
    // everything that is no object. Indexing a const value by a missing key would be undefined.
    const Json& stamp = json[JNN_THREAD_TS];
    // A string is taken without its quotes; any other value is used as its JSON text, so a number
    // 12.5 becomes "12.5".
    return stamp.is_string() ? stamp.get<std::string>() : RecordJson::Dump(stamp);
}

// The stamp is a copy held by the coroutine, so it stays valid across the waits.
Routine Co_SendScreenshot(std::string stamp) {
    const std::filesystem::path file = Files::DataFolder() / "screen_shot.png";
    co_await EndOfFrame();
    const auto& saveScreenshot = LaunchOptions::Current().saveScreenshot;
    if (saveScreenshot) {
        saveScreenshot(file);
    }
    co_await WaitSeconds(UploadDelaySeconds);
    // Without a function that saves screenshots the contents stay empty and the upload is given
    // up, rather than sending a picture that an earlier report left under the same name.
    const Files::Contents picture = saveScreenshot ? Files::Read(file) : Files::Contents();
    if (!picture) {
        Say("Failed to make a Screenshop");
        co_return;
    }

    const auto call = Post("files.upload", {{"thread_ts", stamp}, {"channels", SlackLogger::SlackChannelId()}},
                           Http::FormField{"file", picture.bytes, "screenshot.png", "image/png"});
    co_await WaitUntil([&call] { return call->IsDone(); });
    const Json answer = Json::parse(call->Result().body, nullptr, false);
    if (!call->Result() || call->Result().body.empty() || answer.contains("error")) {
        Say("Failed to send screenshop message.");
    } else {
        Say("Send screenshop message.");
        Say("End");
    }
}

}  // namespace

// The filled list is itself the sign that this has run, so the device is asked only once.
void SlackLogger::Init() {
    if (!IsInited()) {
        const Device& device = Device::Current();
        _additionalDatas = {{DeviceColor, "Device Name", "- " + device.Name()},
                            {DeviceColor, "Device Model", "- " + device.Model()},
                            {DeviceColor, "Operating System", "- " + device.OperatingSystem()}};
    }
}

// The order of the checks matters: a trace that was already reported neither marks the build again
// nor posts again. Only the trace is hashed, so two errors with different conditions but the same
// trace count as one.
void SlackLogger::Send(const std::string& condition, const std::string& stackTrace) {
    if (!BuildSetting::IS_DEV()) {
        return;
    }
    Init();
    const std::uint32_t hash = Strings::Hash(stackTrace);
    if (std::ranges::count(_reportedHashes, hash) > 0) {
        return;
    }
    // The condition is lowered before the search, so "[Expected]" matches as well. `UnmarkedWord`
    // itself has to stay in lower case.
    if (Strings::ToLower(condition).find(UnmarkedWord) == std::string::npos) {
        SendErrorEvent();
    }
    // Remembered before the report starts, and also without a chat address, so the same error
    // raised while the first report is still waiting is dropped.
    _reportedHashes.push_back(hash);
    if (!BuildSetting::singleton()._chatAddress.empty()) {
        App::Coroutine(Co_Send(condition, stackTrace));
    }
}

void SlackLogger::SendErrorEvent() {
    StudioDatabase::MarkThisBuild("error_log");
}

// Both texts are taken by value because the coroutine outlives the call to `Send` that started it.
Routine SlackLogger::Co_Send(std::string condition, std::string stackTrace) {
    Say("Begin.");
    auto call = Post("chat.postMessage", {{"channel", SlackChannelId()},
                                          {"text", AlertText()},
                                          {"attachments", ToText({{ErrorColor, "Exception type", condition}})}});
    // The lambda holds `call` by reference, so after `call` is replaced below it watches the
    // second request.
    const auto isAnswered = [&call] { return call->IsDone(); };
    co_await WaitUntil(isAnswered);
    std::optional<std::string> stamp = ThreadStamp(call->Result(), "main", "ts");
    if (!stamp) {
        co_return;
    }

    // Works on a copy, so this error's call stack does not end up in the device details of later
    // reports.
    std::vector<Attachment> details = _additionalDatas;
    details.push_back({CallStackColor, "Callstack", stackTrace});
    call = Post("chat.postMessage",
                {{"thread_ts", *stamp}, {"channel", SlackChannelId()}, {"attachments", ToText(details)}});
    co_await WaitUntil(isAnswered);
    stamp = ThreadStamp(call->Result(), "thread", "ts2");
    if (stamp) {
        Routine screenshot = Co_SendScreenshot(*stamp);
        co_await screenshot;
    }
}

}  // namespace Quillfen::Core
