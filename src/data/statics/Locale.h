#pragma once

#include <span>

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A text in every language. The game ships no such table, so every key stands for itself.
struct Locale : Data {
    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;
    std::string ru;
};
BOOST_DESCRIBE_STRUCT(Locale, (Data), (en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru))

namespace ExtensionMethod {
/// The key's text in the app's language, or else the key itself.
std::string Locale(std::string_view o);
/// The same, with "{0}", "{1}" ... filled in.
std::string Locale(std::string_view o, std::span<const std::string> parameters);
}  // namespace ExtensionMethod

}  // namespace Quillfen::Statics
