#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// Steps routines that belong to no object, once a frame and in the order they were added. It makes its own node,
/// which survives scene loads. Steps and callbacks may add and remove jobs, their own included.
class UpdateService final : public Component {
public:
    /// Takes the job's key.
    using DoneCallback = Callback<int>;

    /// Runs the first step at once, and the callback too when that step is the last; an exception in either reaches the
    /// caller. A later exception is logged and drops the job. The key is never 0 and never reused.
    static int AddJob(Routine job, DoneCallback callback = nullptr);
    static bool ContainsJob(int key);
    /// Whether there was one. Its callback is not called.
    static bool RemoveJob(int key);

private:
    void OnCreate() override;
    void Update() override;

    static void StepJob(int key);

    static inline Ref<UpdateService> _instance;
    static inline int _lastKey = 0;
};

}  // namespace Quillfen::Util
