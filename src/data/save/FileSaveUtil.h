#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Quillfen.h"

namespace Quillfen::Core {

/// Whole files in the data folder, with name and content optionally encoded as `ExtensionMethod` does it.
/// Failures are logged, never thrown. A failed write leaves the old file whole, and a file that cannot be read is
/// kept aside as ".bad", so that the next write does not destroy it.
class FileSaveUtil {
public:
    static constexpr bool DEFAULT_ENCODE_OPTION = true;

    /// False, with an error line, when the file was not written.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                     bool useEncodeData = DEFAULT_ENCODE_OPTION);
    /// Encoded files, each a name and its data, written all or none: a kill cannot leave some of them new and some
    /// old. While the writes keep failing for one reason, only the first failure is logged.
    static bool SaveTogether(std::span<const std::pair<std::string, std::string>> files);
    /// Completes a `SaveTogether` that a kill interrupted. Runs before the files are read.
    static void FinishSaving();
    /// Empty when the file is missing or damaged.
    static std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                            bool useEncodeData = DEFAULT_ENCODE_OPTION);
    /// As `Load`, but none when a damaged file could not be moved: writing to that name would lose it.
    static std::optional<std::string> TryLoad(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                                              bool useEncodeData = DEFAULT_ENCODE_OPTION);

    static void SaveBytes(std::string_view fileName, std::optional<std::string_view> data,
                          bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
    /// None when the file is missing or unreadable.
    static std::optional<std::string> LoadBytes(std::string_view fileName,
                                                bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

    /// For a file whose content makes no sense to its reader: moves it aside, with one error line that names it and
    /// gives the reason. False when it could not be moved.
    static bool SetAside(std::string_view fileName, std::string_view reason,
                         bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
};

}  // namespace Quillfen::Core
