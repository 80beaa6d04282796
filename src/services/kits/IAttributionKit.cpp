/*
 * Turns the text of a secret into five numbers, or into nothing at all if a single part is amiss.
 */
#include "services/kits/IAttributionKit.h"

#include "engine/core/Strings.h"

namespace Quillfen::Core {

std::optional<IAttributionKit::Secret> IAttributionKit::ParseSecret(std::string_view text) {
    std::string bare(text);
    std::erase_if(bare, [](char letter) { return letter == ' ' || letter == '(' || letter == ')'; });
    const std::vector<std::string_view> parts = Engine::Strings::Split(bare, ',');
    Secret secret;
    // Too few or too many parts reject the whole text, so "(1, 2, 3)" gives `nullopt` and never a
    // half-filled secret.
    if (parts.size() != secret.size()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < secret.size(); ++index) {
        const std::optional<std::int64_t> value = Engine::Strings::Parse<std::int64_t>(parts[index]);
        if (!value) {
            return std::nullopt;
        }
        secret[index] = *value;
    }
    return secret;
}

}  // namespace Quillfen::Core
