#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The components that get one per-frame callback: by their type's order, then in the order they were enabled.
/// Internal to the engine.
class UpdateList {
public:
    /// `slot` is where a component remembers its place in this list.
    explicit UpdateList(int Component::*slot) : _slot(slot) {}

    void Add(Component& component, int order) {
        std::vector<Component*>& members = _groups[order].members;
        component.*_slot = static_cast<int>(members.size());
        members.push_back(&component);
    }

    void Remove(Component& component, int order) {
        if (component.*_slot >= 0) {
            Group& group = _groups[order];
            group.members[std::exchange(component.*_slot, -1)] = nullptr;
            group.hasGaps = true;
        }
    }

    /// A component that joins a group while that group runs waits for the next frame.
    template <void (Component::*Callback)()>
    void Run() {
        for (auto& [order, group] : _groups) {
            CloseGaps(group);
            const std::size_t count = group.members.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (Component* component = group.members[i]) {
                    try {
                        (component->*Callback)();
                    } catch (...) {
                        component->ReportException();
                    }
                }
            }
        }
    }

private:
    struct Group {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void CloseGaps(Group& group) {
        if (std::exchange(group.hasGaps, false)) {
            std::erase(group.members, nullptr);
            for (std::size_t i = 0; i < group.members.size(); ++i) {
                group.members[i]->*_slot = static_cast<int>(i);
            }
        }
    }

    int Component::*_slot;
    std::map<int, Group> _groups;
};

}  // namespace Engine
