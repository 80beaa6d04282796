/*
 * Resizes a bitmap by computing each pixel of a new one from the old, either from a single source
 * pixel or from a blend of four. The rows are split into separate ranges, so the threads write to
 * different rows and share the source only for reading. The new bitmap replaces the old one after
 * they have all finished.
 */
#include "foundation/math/TextureScaleUtil.h"

#include <thread>

namespace Quillfen::Util::TextureScaleUtil {

namespace {

/// The rows of the result that one thread fills; `End` is excluded.
struct ThreadData {
    int Start;
    int End;
};

void PointScale(const Bitmap& source, Bitmap& result, ThreadData rows) {
    const Vec2 ratio = Vec2(source.Size()) / Vec2(result.Size());
    for (int y = rows.Start; y < rows.End; ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const glm::ivec2 at = glm::min(glm::ivec2(ratio * Vec2(x, y)), source.Size() - 1);
            result.Set(x, y, source.At(at.x, at.y));
        }
    }
}

void BilinearScale(const Bitmap& source, Bitmap& result, ThreadData rows) {
    const glm::ivec2 last = source.Size() - 1;
    const Vec2 ratio = Vec2(last) / Vec2(result.Size());
    for (int y = rows.Start; y < rows.End; ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const Vec2 at = ratio * Vec2(x, y);
            const glm::ivec2 low(at);
            // A side of one pixel has no neighbour, so the minimum repeats pixel 0 instead of
            // reading past the edge.
            const glm::ivec2 high = glm::min(low + 1, last);
            const Vec2 share = at - Vec2(low);
            const auto along = [&](int row) {
                return ColorLerpUnclamped(source.At(low.x, row), source.At(high.x, row), share.x);
            };
            result.Set(x, y, ColorLerpUnclamped(along(low.y), along(high.y), share.y));
        }
    }
}

}  // namespace

void ChangeScale(Bitmap& texture, int width, int height, bool useBilinear) {
    if (texture.IsEmpty()) {
        Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return;
    }
    if (width <= 0 || height <= 0) {
        Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", width <= 0 ? "width" : "height");
        return;
    }
    Bitmap result(width, height);
    // The bitmaps are bound by reference; plain binding would store copies, and the rows would
    // never reach `result`.
    const auto scale = std::bind_front(useBilinear ? BilinearScale : PointScale, std::cref(texture), std::ref(result));
    // The processor count may be reported as 0. The limits give at least one thread and at least
    // one row to each.
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, height);
    const int slice = height / cores;
    std::vector<std::jthread> workers;
    workers.reserve(cores - 1);
    for (int i = 0; i < cores - 1; ++i) {
        workers.emplace_back(scale, ThreadData{slice * i, slice * (i + 1)});
    }
    // The calling thread also takes the rows left over by the division: for 10 rows and 4 cores,
    // workers fill 0..6 in pairs and this call fills 6..10.
    scale(ThreadData{slice * (cores - 1), height});
    if (!workers.empty()) {
        Log::Info("Scaleing Process Begin.");
        workers.clear();  // Joins them.
        Log::Info("Scaleing Process End.");
    }
    // Must follow the join, as the workers read `texture` and write `result`.
    texture = std::move(result);
}

}  // namespace Quillfen::Util::TextureScaleUtil
