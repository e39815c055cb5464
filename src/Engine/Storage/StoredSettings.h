// A few values that outlive the run, in "settings.json" in the data folder. Every change is written at once.
#pragma once

#include <string>

namespace StoredSettings {

bool Has(const std::string& key);
/// The fallback when the key is absent or holds another type.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);

} // namespace StoredSettings
