#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// Brings every manager of the game up, once a run and in one fixed order.
class ProgramLoader {
public:
    /// The game scene waits for this before it loads the stage. A second run ends at once.
    static Routine Co_Load();

    static void Init();
    static void Release();

private:
    static void LoadDatas();
    static void PrepareStaticDatas();
    static void LoadPools();
    static void InitSingletons();
    static void InitHunter();
    static void InitViews();

    static inline bool _isLoaded = false;
};

}  // namespace Zentoria::Common
