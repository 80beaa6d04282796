/*
 * Holds the one light that all callers share, built with its defaults on first use.
 */
#include "engine/render/Lighting.h"

namespace Engine {

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

}  // namespace Engine
