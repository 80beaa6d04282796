#include "data/save/ExtensionMethod.h"

#include "foundation/text/StringExtensions.h"

namespace Quillfen::Core {

std::string ExtensionMethod::EncodeToBase64(std::string_view txt) {
    return StringExtensions::EncodeToBase64(txt);
}

std::optional<std::string> ExtensionMethod::DecodeFromBase64(std::string_view base64) {
    // The toolkit gives the empty text both for no bytes and for bad ones.
    std::string text = StringExtensions::DecodeFromBase64(base64);
    if (text.empty() && StringExtensions::BytesFromBase64(base64) != "") {
        return std::nullopt;
    }
    return text;
}

}  // namespace Quillfen::Core
