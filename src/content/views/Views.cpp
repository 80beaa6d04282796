#include "content/views/Views.h"

#include "content/views/GameCanvas.h"

namespace Zentoria::Content {

void RegisterViews() {
    RegisterGameCanvas();
}

}  // namespace Zentoria::Content
