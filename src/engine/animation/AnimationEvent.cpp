/*
 * Reads an event's argument without converting between kinds, so an int read through Float gives
 * 0.
 */
#include "engine/animation/AnimationEvent.h"

namespace Engine {

int AnimationEvent::Int() const {
    const int* value = std::get_if<int>(&argument);
    return value != nullptr ? *value : 0;
}

float AnimationEvent::Float() const {
    const float* value = std::get_if<float>(&argument);
    return value != nullptr ? *value : 0.0f;
}

const std::string& AnimationEvent::Text() const {
    // Static, because the result is a reference that has to outlive the call.
    static const std::string none;
    const std::string* value = std::get_if<std::string>(&argument);
    return value != nullptr ? *value : none;
}

}  // namespace Engine
