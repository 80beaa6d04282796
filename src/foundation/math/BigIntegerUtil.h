#pragma once

// Slow to compile: include it in .cpp files only.

#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace Quillfen::Util {

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Three significant digits and a unit: A for 10^3, B for 10^6, on to Z, AA, AB.
namespace BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

/// "999", "1.00A", "-12.3B". Further digits are cut off, not rounded.
std::string ToUnitString(const BigInteger& self);
/// Anything that is not in that notation logs a warning and gives 0.
BigInteger ParseFromUnitString(std::string_view str);

}  // namespace BigIntegerUtil
}  // namespace Quillfen::Util
