#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "foundation/Quillfen.h"

namespace Quillfen::Statics {

/// A row of a design table. The members that a row type lists in `BOOST_DESCRIBE_STRUCT` are its columns, and are
/// filled from the cells of the same names. Enumerations are stored as numbers, from which `ParseJson` derives a member
/// that ends in `_Enum`.
struct Data {
    virtual ~Data() = default;

    /// Runs once the columns are filled.
    virtual void ParseJson() {}

    int id = 0;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(Data, (), (id, key))

}  // namespace Quillfen::Statics
