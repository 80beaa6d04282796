#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// Scales its rectangle once, before its first frame, so that one side matches the parent's.
class UISimpleRectMatchScaler : public Component {
public:
    enum class EMatchMode {
        Width,
        Height,
        Expand,  ///< The side that sticks out by more units.
    };

    // Set by the template.
    EMatchMode _matchMode = EMatchMode::Expand;

private:
    void Start() override;
};

}  // namespace Quillfen::UI
