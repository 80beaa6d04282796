#pragma once

#include "services/kits/Kits.h"

namespace Quillfen::Core {

/// A stand-in for every outside service. They write each call to the `CallJournal`, leaving out keys and secrets, and
/// invent nothing: no revenue, no attribution, no ids.
Kits MakeLocalKits();

}  // namespace Quillfen::Core
