#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "foundation/Quillfen.h"

/// Digests, Base64 and other small conversions of UTF-8 text. Records are decoded in Columns.h.
namespace Quillfen::Util::StringExtensions {

inline constexpr std::string_view DefaultDateFormat = "yyyy/MM/dd HH:mm:ss";

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
/// The digest in Base64.
std::string ToSha256(std::string_view strOrg);

/// Standard Base64 of the bytes as they are. Reading skips white space and gives none for anything else that is wrong.
std::string BytesToBase64(std::string_view bytes);
std::optional<std::string> BytesFromBase64(std::string_view base64);
/// Base64 of the text's UTF-16 little-endian form. Decoding gives the empty text for what is not Base64.
std::string EncodeToBase64(std::string_view txt);
std::string DecodeFromBase64(std::string_view base64);

/// "weapon_level" to "WeaponLevel".
std::string ConvertClassString(std::string_view inValue);
/// Cut to `length` characters and "..." when longer.
std::string Short(std::string_view o, int length = 7);
/// The text with every broken sequence replaced by U+FFFD.
std::string Unicode(std::string_view o);
/// Printable ASCII, with every other UTF-16 unit as a backslash, "u" and four hexadecimal digits.
std::string UTF8(std::string_view str);
std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");
/// Hands over each character, from the last to the first; none removes it.
std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback);

/// Reads exactly this format, whose fields are yyyy, MM, dd, HH, mm, ss (one letter: one or two digits) and f to
/// fffffff; anything else stands for itself. Gives the smallest date when the text does not fit.
DateTime ToDateTime(std::string_view s, std::string_view format = DefaultDateFormat);
std::string DateTimeToString(DateTime t);

}  // namespace Quillfen::Util::StringExtensions
