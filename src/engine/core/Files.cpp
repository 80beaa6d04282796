/*
 * Reads files whole and replaces them by writing a temporary file beside the target and renaming
 * it. `ReplaceTogether` extends this to several files: once its journal is in place,
 * `FinishReplacing` can complete the renames, even in a later run. Replaced paths gather in a
 * shared set until `Sync` hands them to the device. When both locks are needed, `replacing` is
 * taken before `mutex`.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Device.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

struct State {
    // Not guarded by a lock, so it must be set before other threads ask for it.
    fs::path dataFolder;
    // Guards `unsynced` only.
    std::mutex mutex;
    std::set<fs::path> unsynced;
    /// Held from writing a temporary file to renaming it, since two threads that replace one file share its name.
    /// Recursive, as replacing files together replaces their journal.
    std::recursive_mutex replacing;
};

/// Never destroyed, as other threads may write while the process ends.
State& GetState() {
    static State& state = *new State;
    return state;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Must run before another library call can overwrite `errno`.
std::string LastError() {
    return std::generic_category().message(errno);
}

Result ResultOf(const std::error_code& error) {
    return {error ? error.message() : std::string()};
}

Result WriteTo(const fs::path& path, const char* mode, std::string_view bytes) {
    File file(std::fopen(path.c_str(), mode));
    if (file == nullptr || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())) {
        return {LastError()};
    }
    // A full disk often shows only when the buffer is written out.
    return {std::fclose(file.release()) != 0 ? LastError() : std::string()};
}

// The temporary file stays in the target's folder, and so on its file system, as a rename needs:
// "a.sav" gives "a.sav.tmp".
fs::path TemporaryOf(const fs::path& path) {
    return path.native() + ".tmp";
}

void MarkUnsynced(const fs::path& path) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.unsynced.insert(path);
}

}  // namespace

const fs::path& DataFolder() {
    return GetState().dataFolder;
}

Result SetDataFolder(const fs::path& folder) {
    GetState().dataFolder = folder;
    std::error_code error;
    fs::create_directories(folder, error);
    return ResultOf(error);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, so a dangling symbolic link counts as existing.
    return fs::exists(fs::symlink_status(path, error));
}

Contents Read(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (file == nullptr) {
        // Only a file that is not there counts as missing; one that is denied, for example, is
        // unreadable, so callers can tell a first run from a problem.
        return errno == ENOENT ? Contents() : Contents{Contents::Status::Unreadable, {}, LastError()};
    }
    Contents contents{Contents::Status::Ok};
    std::array<char, 16384> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        contents.bytes.append(chunk.data(), count);
    }
    // `fread` returns 0 both at the end and on failure. After a failure the bytes read so far are
    // dropped, while an empty file is Ok with no bytes.
    if (std::ferror(file.get()) != 0) {
        return {Contents::Status::Unreadable, {}, LastError()};
    }
    return contents;
}

Result Replace(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = TemporaryOf(path);
    std::unique_lock replacing(GetState().replacing);
    Result result = WriteTo(temporary, "wb", bytes);
    if (result) {
        result = Rename(temporary, path);
    }
    if (!result) {
        // The outcome of this deletion is ignored, so the caller sees the first error.
        Delete(temporary);
        return result;
    }
    replacing.unlock();
    MarkUnsynced(path);
    return result;
}

Result ReplaceTogether(std::span<const Replacement> files, const fs::path& journal) {
    const std::scoped_lock replacing(GetState().replacing);
    // An interrupted replacement must finish first, or the new temporary files would overwrite
    // those its journal still names.
    if (Result earlier = FinishReplacing(journal); !earlier) {
        return earlier;
    }
    // A single rename is already all or nothing, so it needs no journal.
    if (files.size() == 1) {
        return Replace(files.front().path, files.front().bytes);
    }

    std::string names;
    Result result;
    std::size_t written = 0;
    // A failed write is counted too, so its partial file is cleaned up: if the second of three
    // fails, `written` is 2 and two temporary files are deleted.
    for (; written < files.size() && result; ++written) {
        result = WriteTo(TemporaryOf(files[written].path), "wb", files[written].bytes);
        // Only the file name is kept, and it is resolved against the journal's folder later, so
        // the files must lie in that folder.
        names += files[written].path.filename().native() + '\n';
    }
    if (result) {
        // This is the turning point: before the journal exists the old files stand, afterwards the
        // new ones will be completed.
        result = Replace(journal, names);
    }
    if (!result) {
        for (std::size_t index = 0; index < written; ++index) {
            Delete(TemporaryOf(files[index].path));
        }
        return result;
    }
    return FinishReplacing(journal);
}

Result FinishReplacing(const fs::path& journal) {
    const std::scoped_lock replacing(GetState().replacing);
    const Contents names = Read(journal);
    if (names.status == Contents::Status::Missing) {
        return {};
    }
    if (!names) {
        return {names.error};
    }
    std::string_view rest = names.bytes;
    while (!rest.empty()) {
        // For "a\nb\n" the first pass takes "a" and leaves "b\n". The two `min` calls cover a last
        // name without a line break.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const fs::path path = journal.parent_path() / rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A file that is already in place was renamed before the kill.
        if (const fs::path temporary = TemporaryOf(path); Exists(temporary)) {
            if (Result renamed = Rename(temporary, path); !renamed) {
                // The journal stays, so a later call can try the remaining renames again.
                return renamed;
            }
            MarkUnsynced(path);
        }
    }
    // Deleted last, since it is the only record of renames still to do.
    return Delete(journal);
}

// Writes straight to the file, so a kill can leave part of the bytes, and the path is not noted
// for `Sync`.
Result Append(const fs::path& path, std::string_view bytes) {
    return WriteTo(path, "ab", bytes);
}

Result Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return ResultOf(error);
}

Result Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return ResultOf(error);
}

Result SetAside(const fs::path& path) {
    fs::path aside = path.native() + ".bad";
    // Tries "a.sav.bad", then "a.sav.bad1", "a.sav.bad2" and so on, so earlier copies are kept.
    for (int number = 1; Exists(aside); ++number) {
        aside = fmt::format("{}.bad{}", path.native(), number);
    }
    return Rename(path, aside);
}

void Sync() {
    State& state = GetState();
    std::unique_lock lock(state.mutex);
    // The set is taken out under the lock and synced after it is released, so slow disk work does
    // not hold up writers. Paths marked meanwhile wait for the next call.
    const std::set<fs::path> files = std::exchange(state.unsynced, {});
    lock.unlock();

    std::set<fs::path> folders;  // A rename lasts only once its folder is on the disk too.
    for (const fs::path& file : files) {
        Device::Current().SyncToDisk(file);
        folders.insert(file.parent_path());
    }
    for (const fs::path& folder : folders) {
        Device::Current().SyncToDisk(folder);
    }
}

}  // namespace Engine::Files
