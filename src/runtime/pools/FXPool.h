#pragma once

#include <vector>

#include "runtime/pools/FXList.h"

namespace Zentoria::Common {

enum class FXType { None = -1, Built_Building = 1000 };
BOOST_DESCRIBE_ENUM(FXType, None, Built_Building)

/// The scene's stock of effects that no table describes: one `FXList` a type. Without a pool in the scene the static
/// calls do nothing.
class FXPool : public BehaviourBase {
public:
    /// Null when the type has no list or all its copies are playing.
    static FXBase* Get(FXType key);
    template <class T>
    static T* Get(FXType key) {
        return dynamic_cast<T*>(Get(key));
    }
    /// Has the list loaded from "FX/" + the type's name in the pool's next update.
    static void AddFx(FXType type);
    /// Stops the lists that the scene placed.
    static void StopAll();

    void Init();

    // Set by the template.
    bool _autoInitOnAwake = true;
    std::vector<Ref<FXList>> _allList;  ///< Each on a node named after its type.

private:
    void OnCreate() override;
    void Update() override;

    FXList* GenerateFxList(FXType type);

    static inline Ref<FXPool> _instance;

    std::vector<FXType> _reservedAddFxList;
    OrderedMap<FXType, Ref<FXList>> _dict;
};

}  // namespace Zentoria::Common
