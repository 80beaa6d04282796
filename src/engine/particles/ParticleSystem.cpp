#include "engine/particles/ParticleSystem.h"
