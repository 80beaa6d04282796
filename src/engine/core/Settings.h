#pragma once

#include <string>
#include <string_view>

/// Small key-value settings in one file of the data folder, written at pause and quit. Any thread may call.
/// A key that is missing, or holds another type, reads as the fallback.
namespace Engine::Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

/// Writes the file now, if anything has changed.
void Flush();

}  // namespace Engine::Settings
