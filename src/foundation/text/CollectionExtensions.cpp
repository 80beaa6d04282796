/*
 * Holds the parts of the header's text readers and shuffling that need no template.
 */
#include "foundation/text/CollectionExtensions.h"

#include "engine/core/DateTime.h"

namespace Quillfen::Util::CollectionExtensions {

bool BoolValue(std::string_view o, bool fallback) {
    const std::string_view word = Strings::Trim(o);
    // Any other word gives the fallback: "yes" is true only when the fallback is true.
    return fallback ? !Strings::EqualsIgnoreCase(word, "false") : Strings::EqualsIgnoreCase(word, "true");
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    if (separator == '\0' || IsNullOrEmpty(s)) {
        return {};
    }
    const std::vector<std::string_view> pieces = Strings::Split(s, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<bool> ToBoolList(std::string_view s, char separator) {
    // The lambda lets `BoolValue` use its default fallback, which a function pointer would not
    // carry.
    return ToList(
        s, [](std::string_view piece) { return BoolValue(piece); }, separator);
}

Rng MakeShuffleRng(std::optional<int> seed) {
    // The cast keeps the low 32 bits of the ticks, the part that changes fastest.
    return Rng(static_cast<std::uint32_t>(seed ? *seed : DateTime::UtcNow().ticks));
}

}  // namespace Quillfen::Util::CollectionExtensions
