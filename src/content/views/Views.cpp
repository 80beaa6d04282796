#include "content/views/Views.h"

#include "content/views/CargoViews.h"
#include "content/views/CounterViews.h"
#include "content/views/GameCanvas.h"

namespace Zentoria::Content {

void RegisterViews() {
    RegisterGameCanvas();
    RegisterCargoViews();
    RegisterCounterViews();
}

}  // namespace Zentoria::Content
