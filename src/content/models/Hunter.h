#pragma once

#include <array>
#include <string_view>

#include "content/kit/Rig.h"

namespace Zentoria::Content {

/// The costumes, the free one first. Each is a model at "Models/Hunter/" + its name.
inline constexpr std::array<std::string_view, 6> HunterCostumes{"Hunter", "Ranger", "Knight",
                                                                "Ninja",  "Wizard", "Viking"};

/// Builds the hunter in that costume on `node`, with his animator beside whatever else the node has. A skin's template
/// takes the rest from `kit::RigAnchors(node)` and from the `MeshRenderer`s below (inactive ones are his tools).
void BuildHunter(Node& node, std::string_view costume);

/// Puts the hidden joints "Axe", "Pickaxe", "Sickle" and "Hammer", which work clips bring out, into a person's hand.
void AddHunterTools(kit::Model& hunter);

void RegisterHunterModels();

}  // namespace Zentoria::Content
