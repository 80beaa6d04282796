/*
 * Builds the one shared set on first use; callers may replace its members.
 */
#include "services/kits/Kits.h"

#include "services/local/LocalKits.h"

namespace Quillfen::Core {

Kits& Kits::Current() {
    static Kits kits = MakeLocalKits();
    return kits;
}

}  // namespace Quillfen::Core
