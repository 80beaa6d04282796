/*
 * Moves a component through creation, enabling, start and disabling, and keeps its place in the
 * update lists in step. The `IfDue` methods compare the flags with the node's activity and act
 * only on a difference, so callers may repeat them freely. Flags change before the matching
 * callback, which may therefore call back into the component.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

namespace {

std::string Describe(const Component& component) {
    return fmt::format("{} on \"{}\"", boost::core::demangle(typeid(component).name()), component.GetNode().Path());
}

}  // namespace

// Taking the node also clears it, so each component needs its own handover.
Component::Component() : _node(std::exchange(_nodeOfNext, nullptr)) {
    if (_node == nullptr) {
        throw std::logic_error("A component can only be made by Node::Add");
    }
}

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled) {
        _enabled = enabled;
        // Before creation the flag is only stored; the enabling that follows `OnCreate` reads it.
        if (_created) {
            EnableOrDisableIfDue();
        }
    }
}

void Component::DestroyComponent() {
    SceneGraph::Get()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->_activeInHierarchy || _dying) {
        Log::Error("[Component.StartRoutine] {} is inactive and cannot start a routine", Describe(*this));
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_firstRoutine >= 0) {
        RoutineScheduler::Get().StopAllOf(*this);
    }
}

void Component::ReportException() const {
    Log::CurrentException(Describe(*this));
}

void Component::CreateIfDue() {
    if (!_created && !_dying && _node->_activeInHierarchy) {
        _created = true;
        Call(&Component::OnCreate);
    }
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _created && _enabled && !_dying && _node->_activeInHierarchy;
    // Stores the new state and stops if it is unchanged, so `OnEnable` and `OnDisable` alternate.
    if (std::exchange(_running, shouldRun) == shouldRun) {
        return;
    }
    SceneGraph& graph = SceneGraph::Get();
    if (!shouldRun) {
        graph._updates.Remove(*this, _traits->updateOrder);
        graph._lateUpdates.Remove(*this, _traits->lateUpdateOrder);
        Call(&Component::OnDisable);
        return;
    }
    // Updates wait for `Start`. A component switched off and on before then is queued twice, but
    // the second entry finds `_started` set and does nothing.
    if (_traits->starts && !_started) {
        graph._pendingStarts.emplace_back(this);
    } else {
        JoinUpdates();
    }
    Call(&Component::OnEnable);
}

void Component::StartIfDue() {
    if (_running && !_started) {
        _started = true;
        // Joined before the call: if `Start` disables the component, the removal then finds it in
        // the lists.
        JoinUpdates();
        Call(&Component::Start);
    }
}

void Component::JoinUpdates() {
    if (_traits->updates) {
        SceneGraph::Get()._updates.Add(*this, _traits->updateOrder);
    }
    if (_traits->lateUpdates) {
        SceneGraph::Get()._lateUpdates.Add(*this, _traits->lateUpdateOrder);
    }
}

}  // namespace Engine
