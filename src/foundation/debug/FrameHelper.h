#pragma once

#include <limits>

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Measures frames a second and writes them to the overlay's line "FPS".
class FrameHelper {
public:
    /// Starts the meter. A later call only changes the averaging, which then starts afresh.
    static void Init(bool useAvg, int avgCount);
    /// Forgets the extremes.
    static void Clear();

    // The listeners get the average whenever it has moved by a whole frame a second.
    static void AddOnChangeFrameListener(Callback<float> listener) { OnChangeFrameAction += std::move(listener); }
    static void RemoveOnChangeFrameListener(const Callback<float>& listener) { OnChangeFrameAction -= listener; }
    static void RemoveallOnChangeFrameListeners() { OnChangeFrameAction.Clear(); }

    static inline bool Visible = false;  ///< For the callers' own use.
    static inline float FPS = 0.0f;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0.0f;
    static inline float AvgFPS = 0.0f;
    static inline float OldAvgFPS = 0.0f;  ///< As last announced.
    static inline bool ValidAvgFPS = false;

private:
    class Meter;

    static inline Event<float> OnChangeFrameAction;
    static inline Ref<Meter> _comp;
};

}  // namespace Quillfen::Util
