#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Zentoria.h"

namespace Zentoria::SaveData {

/// Says why a save document is unreadable.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value read from a save. Numbers stay text until their type is known, so none is rounded twice, and nesting is
/// limited, so that no file can exhaust the stack.
struct SaveValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Throws `SaveFormatError`.
    static SaveValue Parse(std::string_view json);

    /// The elements or members; throws `SaveFormatError` when the value is of another kind.
    const std::vector<SaveValue>& Elements() const;
    const std::vector<SaveValue>& Members() const;

    Kind kind = Kind::Null;
    std::string name;  ///< Of an object's member.
    std::string text;  ///< Of a bool, a number or a string.
    std::vector<SaveValue> children;
};

}  // namespace Zentoria::SaveData
