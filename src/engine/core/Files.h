#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Files that are read and replaced whole. Any thread may call; nothing throws or logs.
namespace Engine::Files {

/// True on success; otherwise `error` says why not.
struct Result {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

struct Contents {
    enum class Status { Ok, Missing, Unreadable };

    Status status = Status::Missing;
    std::string bytes;
    std::string error;  ///< Set when unreadable.

    explicit operator bool() const { return status == Status::Ok; }
};

/// The folder for saves and settings. The host sets it before the first frame, which creates it when missing.
const std::filesystem::path& DataFolder();
Result SetDataFolder(const std::filesystem::path& folder);

bool Exists(const std::filesystem::path& path);
Contents Read(const std::filesystem::path& path);
/// Writes a temporary file and renames it over the old one, so a kill or a full disk leaves the old file whole.
Result Replace(const std::filesystem::path& path, std::string_view bytes);

/// One file's new bytes, for `ReplaceTogether`.
struct Replacement {
    std::filesystem::path path;
    std::string_view bytes;
};

/// Replaces several files of one folder as one: a kill or a full disk leaves either all the old files or all the new.
/// The new bytes are written beside the old files, `journal` then names them, and they are renamed into place. A kill
/// during the renames leaves the journal, which `FinishReplacing` completes; it runs first here, too.
Result ReplaceTogether(std::span<const Replacement> files, const std::filesystem::path& journal);
/// Completes the renames that a journal left by a kill names, then deletes it. Call it before reading those files.
Result FinishReplacing(const std::filesystem::path& journal);
Result Append(const std::filesystem::path& path, std::string_view bytes);
/// A missing file is no failure.
Result Delete(const std::filesystem::path& path);
Result Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Keeps a damaged file out of the way as its name + ".bad", numbered when that name is taken.
Result SetAside(const std::filesystem::path& path);

/// Forces what was replaced since the last call onto the disk. The engine calls it at pause and quit.
void Sync();

}  // namespace Engine::Files
