#include "foundation/text/StringExtensions.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Strings.h"

namespace Quillfen::Util::StringExtensions {

namespace {

std::span<const unsigned char> AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Digest(std::string_view text, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (EVP_Digest(text.data(), text.size(), Writable(digest), nullptr, kind, nullptr) != 1) {
        throw std::runtime_error(fmt::format("The {} digest is not available", EVP_MD_get0_name(kind)));
    }
    return digest;
}

std::u32string CodePointsOf(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += Strings::PopCodePoint(text);
    }
    return codePoints;
}

std::string TextOf(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Strings::AppendCodePoint(text, codePoint);
    }
    return text;
}

/// The part of a date that a letter of a format stands for, or null.
int* PartOf(char letter, DateTime::Parts& parts) {
    constexpr std::string_view letters = "yMdHmsf";
    const std::array fields = {&parts.year,   &parts.month,  &parts.day,     &parts.hour,
                               &parts.minute, &parts.second, &parts.fraction};
    const std::size_t index = letters.find(letter);
    return index != std::string_view::npos ? fields[index] : nullptr;
}

/// Takes a number off the text.
std::optional<int> PopDigits(std::string_view& text, std::size_t fewest, std::size_t most) {
    const std::size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return count >= fewest ? Strings::Parse<int>(digits) : std::nullopt;
}

std::optional<DateTime> ParseExactly(std::string_view text, std::string_view format) {
    constexpr std::size_t fractionDigits = 7;
    DateTime::Parts parts;
    while (!format.empty()) {
        const char letter = format.front();
        const std::size_t run = std::min(format.find_first_not_of(letter), format.size());
        if (int* part = PartOf(letter, parts)) {
            const bool isFraction = part == &parts.fraction;
            const std::optional<int> number = PopDigits(text, run, run == 1 && !isFraction ? 2 : run);
            if (!number) {
                return std::nullopt;
            }
            *part = *number;
            for (std::size_t digits = run; isFraction && digits < fractionDigits; ++digits) {
                *part *= 10;
            }
        } else if (text.starts_with(format.substr(0, run))) {
            text.remove_prefix(run);
        } else {
            return std::nullopt;
        }
        format.remove_prefix(run);
    }
    return text.empty() ? DateTime::FromParts(parts) : std::nullopt;
}

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
    const std::string digest = Digest(strToEncrypt, EVP_md5());
    return fmt::format("{:02x}", fmt::join(AsBytes(digest), ""));
}

std::string ToSha256(std::string_view strOrg) {
    return BytesToBase64(Digest(strOrg, EVP_sha256()));
}

std::string BytesToBase64(std::string_view bytes) {
    std::string base64((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder adds a terminator.
    base64.resize(EVP_EncodeBlock(Writable(base64), AsBytes(bytes).data(), static_cast<int>(bytes.size())));
    return base64;
}

std::optional<std::string> BytesFromBase64(std::string_view base64) {
    std::string packed(base64);
    std::erase_if(packed,
                  [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string_view::npos; });

    // The decoder reads padding anywhere as zero bits, and counts it in its result.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && packed.back() != '=')) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Writable(bytes), AsBytes(packed).data(), static_cast<int>(packed.size()));
    if (size != std::ssize(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncodeToBase64(std::string_view txt) {
    std::string bytes;
    bytes.reserve(txt.size() * 2);
    for (const char16_t unit : Strings::ToUtf16(txt)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return BytesToBase64(bytes);
}

std::string DecodeFromBase64(std::string_view base64) {
    const std::string decoded = BytesFromBase64(base64).value_or("");
    const std::span<const unsigned char> bytes = AsBytes(decoded);
    std::u16string units;
    for (std::size_t low = 0; low < bytes.size(); low += 2) {
        units += low + 1 < bytes.size() ? static_cast<char16_t>(bytes[low] | bytes[low + 1] << 8) : u'\uFFFD';
    }
    return Strings::FromUtf16(units);
}

std::string ConvertClassString(std::string_view inValue) {
    std::string converted;
    for (std::size_t i = 0; i < inValue.size(); ++i) {
        if (i == 0 || inValue[i] != '_') {
            const std::string_view letter = inValue.substr(i, 1);
            converted += i == 0 || inValue[i - 1] == '_' ? Strings::ToUpper(letter) : letter;
        }
    }
    return converted;
}

std::string Short(std::string_view o, int length) {
    const std::u32string characters = CodePointsOf(o);
    return std::ssize(characters) > length ? TextOf(characters.substr(0, std::max(length, 0))) + "..." : std::string(o);
}

std::string Unicode(std::string_view o) {
    return TextOf(CodePointsOf(o));
}

std::string UTF8(std::string_view str) {
    std::string escaped;
    for (const char16_t unit : Strings::ToUtf16(str)) {
        if (unit >= u' ' && unit <= u'~') {
            escaped += static_cast<char>(unit);
        } else {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(unit));
        }
    }
    return escaped;
}

std::string Join(std::span<const std::string> list, std::string_view delemiter) {
    return fmt::format("{}", fmt::join(list, delemiter));
}

std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback) {
    if (!callback) {
        return std::string(value);
    }
    const std::u32string characters = CodePointsOf(value);
    std::u32string kept;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if (const std::optional<char32_t> replacement = callback(*character)) {
            kept += *replacement;
        }
    }
    std::ranges::reverse(kept);
    return TextOf(kept);
}

DateTime ToDateTime(std::string_view s, std::string_view format) {
    return ParseExactly(s, format).value_or(DateTime());
}

std::string DateTimeToString(DateTime t) {
    const DateTime::Parts parts = t.ToParts();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second);
}

}  // namespace Quillfen::Util::StringExtensions
