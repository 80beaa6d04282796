#pragma once

#include "Zentoria.h"

/// Putting a template on show outside the place that the game has for it.
namespace Zentoria::Drive::Staging {

/// Makes an inactive node that holds an instance of the template: at the position, or, for a widget or a view, on a
/// canvas over all others with the position as its offset. Activate it to start the instance.
Node& Prepare(const Template& subject, Vec3 position);

/// Whether `Prepare` put it on a canvas.
bool IsInterface(const Node& holder);

}  // namespace Zentoria::Drive::Staging
