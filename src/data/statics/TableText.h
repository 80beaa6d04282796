#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "foundation/text/TypeName.h"

namespace Quillfen::Statics {

/// Reads JSON as spreadsheets export it: inside quotes a raw line break is dropped, and an unknown escape stands for
/// its character. For any other fault it logs an error that names `source` and gives a discarded value.
nlohmann::ordered_json ReadTableJson(std::string_view text, std::string_view source);

/// For messages: "Quillfen.Statics.SoundData".
std::string DottedTypeName(const std::type_info& type);

}  // namespace Quillfen::Statics
