/*
 * Makes, reads and prints ids with Boost.Uuid, whose types stay out of the header because the 16
 * bytes are copied across in order.
 */
#include "services/tracking/Guid.h"

#include <algorithm>
#include <atomic>
#include <random>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "app/LaunchOptions.h"
#include "engine/core/DateTime.h"

namespace Quillfen::Core {
namespace {

Guid FromUuid(const boost::uuids::uuid& uuid) {
    Guid guid;
    std::ranges::copy(uuid, guid.bytes.begin());
    return guid;
}

}  // namespace

Guid Guid::New() {
    if (LaunchOptions::Current().realTime) {
        return FromUuid(boost::uuids::random_generator()());
    }
    static std::atomic<std::uint64_t> madeSoFar = 0;
    // The count keeps ids apart that are made at the same clock reading: at 1000 ticks the first
    // two seeds are 1000 and 1001. It starts at zero in each run, so the same readings in the same
    // order give the same ids.
    std::mt19937_64 numbers(static_cast<std::uint64_t>(Engine::DateTime::Now().ticks) + madeSoFar++);
    return FromUuid(boost::uuids::basic_random_generator<std::mt19937_64>(numbers)());
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    try {
        // The generator throws on malformed text, which becomes an empty result here.
        return FromUuid(boost::uuids::string_generator()(text.begin(), text.end()));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string Guid::ToString() const {
    boost::uuids::uuid uuid{};
    std::ranges::copy(bytes, uuid.begin());
    return boost::uuids::to_string(uuid);
}

}  // namespace Quillfen::Core
