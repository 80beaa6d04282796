/*
 * Stores whole files under the data folder, turning names and contents into Base64 on request and
 * reporting failures through the log. Writing and reading derive the path alike, so a file is
 * found again only with the `useEncodeFileName` value it was saved with. Batches go through a
 * journal that `FinishSaving` picks up, which has to happen before anything is loaded. What cannot
 * be read or decoded goes to `SetAside`, and `TryLoad` tells its caller whether the name is free
 * again.
 */
#include "data/save/FileSaveUtil.h"

#include <vector>

#include "data/save/ExtensionMethod.h"
#include "engine/core/Files.h"

namespace Quillfen::Core {

namespace {

std::filesystem::path PathOf(std::string_view fileName, bool useEncodeFileName) {
    // The conditional gives a view, perhaps of a temporary string that lives only until this
    // statement ends, so it must not be pulled out into a variable.
    return fmt::format("{}/{}", Files::DataFolder().native(),
                       useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : fileName);
}

bool CheckName(std::string_view fileName, std::string_view operation) {
    if (fileName.empty()) {
        Log::Error("[Quillfen.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    }
    return !fileName.empty();
}

void WarnOfNoData() {
    Log::Warning("[Quillfen.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

bool Write(std::string_view fileName, std::string_view bytes, bool useEncodeFileName) {
    const Files::Result result = Files::Replace(PathOf(fileName, useEncodeFileName), bytes);
    if (!result) {
        Log::Error("[FileSaveUtil - Save] {} was not written: {}", fileName, result.error);
    }
    return static_cast<bool>(result);
}

/// Names the files that one `SaveTogether` is renaming into place.
std::filesystem::path JournalPath() {
    return Files::DataFolder() / "saves.journal";
}

/// The reason the last `SaveTogether` failed; empty after a success.
std::string& LastFailure() {
    static std::string failure;
    return failure;
}

}  // namespace

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!CheckName(fileName, "Save")) {
        return false;
    }
    // Empty data is only warned about and still written; `SaveDataBase::Reset` counts on that.
    if (data.empty()) {
        WarnOfNoData();
    }
    return Write(fileName, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : data, useEncodeFileName);
}

bool FileSaveUtil::SaveTogether(std::span<const std::pair<std::string, std::string>> files) {
    std::vector<std::string> encoded;
    std::vector<Files::Replacement> replacements;
    // With room for every file, `push_back` never reallocates, so a view into an earlier string
    // stays valid up to the write.
    encoded.reserve(files.size());
    for (const auto& [fileName, data] : files) {
        // One empty name rejects the whole batch before anything is written.
        if (!CheckName(fileName, "Save")) {
            return false;
        }
        encoded.push_back(ExtensionMethod::EncodeToBase64(data));
        replacements.push_back({PathOf(fileName, true), encoded.back()});
    }
    if (replacements.empty()) {
        return true;
    }

    const Files::Result result = Files::ReplaceTogether(replacements, JournalPath());
    // Of the failures A, A, B, A this logs the first, third and fourth, since each is compared
    // with the one just before.
    if (!result && result.error != LastFailure()) {
        Log::Error("[FileSaveUtil - Save] The saves were not written, and the last ones written are kept: {}",
                   result.error);
    }
    LastFailure() = result.error;
    return static_cast<bool>(result);
}

void FileSaveUtil::FinishSaving() {
    if (const Files::Result result = Files::FinishReplacing(JournalPath()); !result) {
        Log::Error("[FileSaveUtil - Load] The saves of the last run could not be completed: {}", result.error);
    }
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    return TryLoad(fileName, useEncodeFileName, useEncodeData).value_or("");
}

std::optional<std::string> FileSaveUtil::TryLoad(std::string_view fileName, bool useEncodeFileName,
                                                 bool useEncodeData) {
    if (!CheckName(fileName, "Load")) {
        return "";
    }

    Files::Contents contents = Files::Read(PathOf(fileName, useEncodeFileName));
    if (contents.status == Files::Contents::Status::Missing) {
        return "";
    }
    if (contents) {
        // Without decoding, the bytes become a filled optional, so even an empty file is returned
        // here. Only failed Base64 falls through and joins the unreadable files below.
        if (auto text = useEncodeData ? ExtensionMethod::DecodeFromBase64(contents.bytes) : std::move(contents.bytes)) {
            return text;
        }
        contents.error = "not valid Base64";
    }
    // Once the damaged file is out of the way the caller may start afresh and write; none warns
    // that it still sits under this name.
    return SetAside(fileName, contents.error, useEncodeFileName) ? std::optional<std::string>("") : std::nullopt;
}

void FileSaveUtil::SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    if (!CheckName(fileName, "Save")) {
        return;
    }
    // Unlike in `Save`, no data means no write, while a present but empty view does write an empty
    // file.
    if (data) {
        Write(fileName, *data, useEncodeFileName);
    } else {
        WarnOfNoData();
    }
}

std::optional<std::string> FileSaveUtil::LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    if (!CheckName(fileName, "Load")) {
        return std::nullopt;
    }

    Files::Contents contents = Files::Read(PathOf(fileName, useEncodeFileName));
    if (contents.status == Files::Contents::Status::Unreadable) {
        SetAside(fileName, contents.error, useEncodeFileName);
    }
    return contents ? std::optional(std::move(contents.bytes)) : std::nullopt;
}

bool FileSaveUtil::SetAside(std::string_view fileName, std::string_view reason, bool useEncodeFileName) {
    const std::filesystem::path path = PathOf(fileName, useEncodeFileName);
    const Files::Result moved = Files::SetAside(path);
    Log::Error("[FileSaveUtil - Load] {} ({}) is unreadable: {}. {}", fileName, path.string(), reason,
               moved ? "It is kept aside as .bad" : "It could not be moved aside: " + moved.error);
    return static_cast<bool>(moved);
}

}  // namespace Quillfen::Core
