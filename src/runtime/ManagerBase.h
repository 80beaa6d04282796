#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// Base of a manager `T` that has one instance for the whole run. Any use brings it up, also after a release.
template <class T>
class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    static T& Instance() {
        Init();
        return *_instance;
    }

    static void Init() {
        if (_instance == nullptr) {
            _instance = new T;  // Never destroyed: objects of the scene may use it to the very end.
        }
        _instance->InitInstance();
    }

    static void Release() {
        if (_instance != nullptr) {
            _instance->ReleaseInstance();
        }
    }

    void InitInstance() { _isInited = _isInited || OnInit(); }

    void ReleaseInstance() {
        OnRelease();
        _isInited = false;
    }

protected:
    /// False has the next use try again. It must not use `Instance`.
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    static inline T* _instance = nullptr;

    bool _isInited = false;
};

}  // namespace Zentoria::Common
