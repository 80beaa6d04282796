#pragma once

#include <string_view>

/// The studio's realtime database, in which developer builds leave marks.
namespace Quillfen::Core::StudioDatabase {

/// Sets "<log>/<app>/<store>/<version>" to 1 and does not wait for the answer. Nothing without a database address.
void MarkThisBuild(std::string_view log);

}  // namespace Quillfen::Core::StudioDatabase
