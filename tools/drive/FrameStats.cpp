/*
 * Sums the cost of frames and counts their times in buckets whose bounds grow by a fixed ratio,
 * from which percentiles are read.
 */
#include "drive/FrameStats.h"

#include "engine/core/Math.h"

namespace Zentoria::Drive {

void FrameStats::Add(double milliseconds, std::uint64_t allocations) {
    ++_frames;
    _milliseconds += milliseconds;
    _allocations += allocations;
    // A frame of 16 ms falls into bucket 489. Those beyond about 54 seconds share the last one.
    const double bucket = std::log(milliseconds / ShortestBucket) / std::log(BucketGrowth);
    ++_buckets[std::min(Engine::Math::CeilToInt<std::size_t>(bucket), BucketCount - 1)];
}

double FrameStats::PercentileMilliseconds(double fraction) const {
    std::int64_t counted = 0;
    for (std::size_t bucket = 0; _frames > 0 && bucket < BucketCount; ++bucket) {
        counted += _buckets[bucket];
        if (static_cast<double>(counted) >= fraction * static_cast<double>(_frames)) {
            return ShortestBucket * std::pow(BucketGrowth, bucket);
        }
    }
    return 0.0;
}

}  // namespace Zentoria::Drive
