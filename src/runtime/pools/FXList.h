#pragma once

#include <vector>

#include "runtime/pools/FXBase.h"

namespace Zentoria::Common {

/// A fixed number of copies of one effect, handed out in turn.
class FXList : public BehaviourBase {
public:
    void Init();
    /// The next copy that is not playing, or null.
    FXBase* Get();
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(Get());
    }
    void StopAll();

    // Set by the template.
    TemplatePtr _origin;  ///< Has an `FXBase` on its root.
    int _poolingCount = 12;

private:
    std::vector<Ref<FXBase>> _list;
    int _lastIndex = -1;
};

}  // namespace Zentoria::Common
