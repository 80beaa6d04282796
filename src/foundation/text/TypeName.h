#pragma once

#include <string>
#include <typeinfo>

namespace Quillfen::Util {

/// "Quillfen::Util::EffectList", for messages.
std::string FullTypeName(const std::type_info& type);
/// "EffectList"
std::string ShortTypeName(const std::type_info& type);

}  // namespace Quillfen::Util
