#pragma once

// What nearly every file of the game needs from the engine. The other areas are included by name.

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
