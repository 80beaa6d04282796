#include "foundation/ui/UIMono.h"

namespace Quillfen::UI {

void UIMono::OnButtonEvent(int /*buttonId*/) {}

void UIMono::OnInputFieldEnd(InputField& /*field*/) {}

void UIMono::OnToggleEvent(Toggle& /*toggle*/) {}

}  // namespace Quillfen::UI
