#pragma once

/// The enemies' models, family by family. Each is registered as "Models/Enemies/" and its name.
namespace Zentoria::Content::Creatures {

void RegisterBats();
void RegisterSpiders();
void RegisterPlants();
void RegisterHounds();
void RegisterFowl();
void RegisterSpooks();
void RegisterGiants();
void RegisterBrutes();
void RegisterSkeletons();
void RegisterElves();
void RegisterDemons();

}  // namespace Zentoria::Content::Creatures
