#pragma once

#include <cstdint>
#include <string>

namespace Zentoria::Common {

enum class TextFormatType { Percent, Percent_F1, Percent_F2, Percent_F3, AtkSpd, Number, Number_F1, Number_F2 };

namespace Exrensions {

/// The short text of every counter and price: "999", "1.23K", "45.6M", "789B". Negative numbers are not shortened.
std::string To1000KFormat(std::int64_t value);
/// The same, but with no unit above "M".
std::string To1000KFormat(int value);

/// The percent formats only add the sign; they do not multiply by 100.
std::string SetFormat(float value, TextFormatType type);

}  // namespace Exrensions
}  // namespace Zentoria::Common
