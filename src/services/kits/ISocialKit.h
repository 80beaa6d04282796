#pragma once

#include <functional>

namespace Quillfen::Core {

/// The social network's kit, which only counts visits.
class ISocialKit {
public:
    virtual ~ISocialKit() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace Quillfen::Core
