#include "data/save/FileSaveUtil.h"

#include "data/save/ExtensionMethod.h"
#include "engine/core/Files.h"

namespace Quillfen::Core {

namespace {

std::filesystem::path PathOf(std::string_view fileName, bool useEncodeFileName) {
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

void Write(std::string_view fileName, std::string_view bytes, bool useEncodeFileName) {
    if (const Files::Result result = Files::Replace(PathOf(fileName, useEncodeFileName), bytes); !result) {
        Log::Error("[FileSaveUtil - Save] {} was not written: {}", fileName, result.error);
    }
}

}  // namespace

void FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!CheckName(fileName, "Save")) {
        return;
    }
    if (data.empty()) {
        WarnOfNoData();
    }
    Write(fileName, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : data, useEncodeFileName);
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
        if (auto text = useEncodeData ? ExtensionMethod::DecodeFromBase64(contents.bytes) : std::move(contents.bytes)) {
            return text;
        }
        contents.error = "not valid Base64";
    }
    return SetAside(fileName, contents.error, useEncodeFileName) ? std::optional<std::string>("") : std::nullopt;
}

void FileSaveUtil::SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    if (!CheckName(fileName, "Save")) {
        return;
    }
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
