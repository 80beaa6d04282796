#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Quillfen.h"

namespace Quillfen::UIv2 {

/// What a view's field holds when its name starts with `Key`.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
};

/// The prefixes of the fields of views, for tools that write or check views.
class UIGeneratorSettings {
public:
    static constexpr std::string_view ResourcePath = "UIv2/UIGeneratorSettings";

    /// Logs an error and gives null while the resource is missing.
    static const UIGeneratorSettings* Instance();

    std::span<const TokenData> TokenDataList() const { return _tokenDataList; }
    std::span<const std::string> IgnoreTokenList() const { return _ignoreTokenList; }

    // Set by the resource.
    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;
};

}  // namespace Quillfen::UIv2
