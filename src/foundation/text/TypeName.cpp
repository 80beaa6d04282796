/*
 * Demangles a runtime type's name, whole or cut to its last part.
 */
#include "foundation/text/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Quillfen::Util {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search goes back from the first '<', so colons inside template arguments do not count:
    // a::B<c::D> gives B<c::D>.
    const std::size_t scopeEnd = name.rfind(':', name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}

}  // namespace Quillfen::Util
