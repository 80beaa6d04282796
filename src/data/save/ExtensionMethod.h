#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Quillfen.h"

namespace Quillfen::Core {

/// The text encoding of save files and their names: Base64 of UTF-16LE. It is a format, not a protection.
class ExtensionMethod {
public:
    static std::string EncodeToBase64(std::string_view txt);
    /// None for text that is not Base64.
    static std::optional<std::string> DecodeFromBase64(std::string_view base64);
};

}  // namespace Quillfen::Core
