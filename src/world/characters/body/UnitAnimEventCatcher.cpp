/*
 * Receives the events of animation clips and turns them into calls on the host unit, the sound
 * manager or the game's clock. `OnAnimationEvent` picks a handler by the event's name, and the
 * handler checks for a host before it acts. Without a host the events pass silently, except the
 * two for slow motion, which write an error line.
 */
#include "world/characters/body/UnitAnimEventCatcher.h"

#include "engine/core/Random.h"
#include "runtime/TimeManager.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void UnitAnimEventCatcher::SetHostUnit(CharacterBase* unit) {
    // Null is accepted and switches the handlers off.
    _hostUnit = unit;
}

void UnitAnimEventCatcher::OnAnimationEvent(const AnimationEvent& event) {
    const std::string_view name = event.name;
    // The names are compared exactly, case included, and must match the text in the clips;
    // renaming one here cuts off the clips that use it. A name that fits no branch is ignored
    // without a log line.
    if (name == "SendTimingActionEvent") {
        SendTimingActionEvent(event.Int());
    } else if (name == "TerminateState") {
        TerminateState();
    } else if (name == "CreateEffect") {
        CreateEffect(event.Text());
    } else if (name == "PlaySound") {
        PlaySound(event.Text());
    } else if (name == "PlayRandomSound_4") {
        PlayRandomSound_4(event.Text());
    } else if (name == "StartSlowMotion") {
        StartSlowMotion(event.Float());
    } else if (name == "EndSlowMotion") {
        EndSlowMotion();
    } else if (name == "Disappear") {
        Disappear();
    } else if (name == "DisableHeadRotation") {
        DisableHeadRotation();
    } else if (name == "EnableHeadRotation") {
        EnableHeadRotation();
    }
}

void UnitAnimEventCatcher::SendTimingActionEvent(int param) {
    if (_hostUnit) {
        _hostUnit->DoTimingEvent(param);
    }
}

void UnitAnimEventCatcher::CreateEffect(std::string_view effectName) {
    if (_hostUnit) {
        _hostUnit->CreateEffect(effectName);
    }
}

void UnitAnimEventCatcher::PlaySound(std::string_view name) {
    // The sound itself needs nothing from the host; the test keeps a skin without a unit silent.
    if (_hostUnit) {
        SoundManager::PlaySfx(name);
    }
}

void UnitAnimEventCatcher::PlayRandomSound_4(std::string_view name) {
    if (_hostUnit) {
        fmt::memory_buffer variant;
        fmt::format_to(std::back_inserter(variant), "{}{}", name, Random().Range(1, 3));
        // The number is appended to the name, so "Hit" and 2 give "Hit2". The buffer has no
        // terminating zero, hence the explicit size, and the view into it is valid only inside
        // this block.
        PlaySound({variant.data(), variant.size()});
    }
}

void UnitAnimEventCatcher::StartSlowMotion(float timeScale) {
    // The clip supplies only the time scale. The duration is long enough to leave the ending to
    // `EndSlowMotion`.
    constexpr float untilEnded = 999.0f;
    if (HasHostOrReport()) {
        TimeManager::StartSlowMotion(untilEnded, timeScale);
    }
}

void UnitAnimEventCatcher::EndSlowMotion() {
    if (HasHostOrReport()) {
        TimeManager::EndSlowMotion();
    }
}

void UnitAnimEventCatcher::TerminateState() {
    if (_hostUnit) {
        _hostUnit->TerminateState();
    }
}

void UnitAnimEventCatcher::Disappear() {
    if (_hostUnit) {
        _hostUnit->DeadDisappear();
    }
}

void UnitAnimEventCatcher::DisableHeadRotation() {
    if (_hostUnit) {
        _hostUnit->SetEnableHeadRotation(false);
    }
}

void UnitAnimEventCatcher::EnableHeadRotation() {
    if (_hostUnit) {
        _hostUnit->SetEnableHeadRotation(true);
    }
}

bool UnitAnimEventCatcher::HasHostOrReport() const {
    if (!_hostUnit) {
        Log::Error("UnitAnimEventParser : hostUnit 이 Null 입니다!!");
    }
    // Returning the test lets a caller report the missing host and skip its work with one
    // condition.
    return _hostUnit != nullptr;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
