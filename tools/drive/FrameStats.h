#pragma once

#include <cstdint>
#include <vector>

namespace Zentoria::Drive {

/// The cost of a run of frames, in memory that does not grow with its length.
class FrameStats {
public:
    void Add(double milliseconds, std::uint64_t allocations);

    // All 0 without a frame.
    std::int64_t Frames() const { return _frames; }
    double MeanMilliseconds() const { return PerFrame(_milliseconds); }
    /// Up to 2% too high.
    double PercentileMilliseconds(double fraction) const;
    double AllocationsPerFrame() const { return PerFrame(static_cast<double>(_allocations)); }

private:
    static constexpr double ShortestBucket = 0.001;  ///< Milliseconds.
    static constexpr double BucketGrowth = 1.02;
    static constexpr std::size_t BucketCount = 900;

    double PerFrame(double total) const { return _frames > 0 ? total / static_cast<double>(_frames) : 0.0; }

    std::int64_t _frames = 0;
    double _milliseconds = 0.0;
    std::uint64_t _allocations = 0;
    std::vector<std::int64_t> _buckets = std::vector<std::int64_t>(BucketCount);
};

}  // namespace Zentoria::Drive
