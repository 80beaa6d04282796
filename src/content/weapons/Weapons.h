#pragma once

namespace Zentoria::Content {

/// For every weapon: the model "Models/Weapons/NAME" (grip at the origin, along +z), the template
/// "Weapon/WeaponObjects/NAME" for the hand and for flight, and the icon "Weapon/Icons_Face/NAME".
/// A new weapon is a function and a line in its category's `Series`, and a row in the weapon table.
void RegisterWeapons();

}  // namespace Zentoria::Content
