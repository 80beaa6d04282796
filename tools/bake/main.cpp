// Bakes the navigation mesh of the land into the file named on the command line. The build runs it.

#include <cstdio>

#include <fmt/format.h>

#include "content/world/Terrain.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: zentoria-bake FILE\n");
        return 2;
    }

    const std::vector<std::byte> baked = Zentoria::Content::BakeNavigation();
    if (baked.empty()) {
        return 1;  // The baker has said why.
    }
    const auto result = Engine::Files::Replace(argv[1], {reinterpret_cast<const char*>(baked.data()), baked.size()});
    if (!result) {
        fmt::print(stderr, "Cannot write {}: {}\n", argv[1], result.error);
    }
    return result ? 0 : 1;
}
