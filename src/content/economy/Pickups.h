#pragma once

namespace Zentoria::Content {

/// The pool and, for every kind of item, its list, its model ("Models/Items/<kind>") and its icons.
void RegisterPickups();

}  // namespace Zentoria::Content
