#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// A signal that a routine can wait for. One `Signal` ends one wait, whether it comes before that wait or during it.
class CoroutineWaiter {
public:
    void Signal() { _isWait = false; }

    /// The waiter must outlive the routine.
    Routine Wait() {
        while (_isWait) {
            co_await NextFrame();
        }
        _isWait = true;
    }

private:
    bool _isWait = true;
};

}  // namespace Quillfen::Util
