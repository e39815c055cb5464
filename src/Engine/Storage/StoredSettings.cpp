/*
 * Keeps the settings as one JSON object in memory, loaded from the data folder when SettingsFile
 * is built, so Files::UseDataFolder must come before that. Getters read the object alone; a change
 * rewrites the whole file.
 */
#include "Engine/Storage/StoredSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

namespace {

struct SettingsFile {
    SettingsFile() {
        try {
            // An empty file counts as having no settings. Valid JSON that is not an object makes
            // update throw, and the file is then set aside.
            if (const auto text = Files::ReadSaved(path); text && !text->empty())
                values.update(ParseSavedJson(*text));
        } catch (const std::system_error&) {
            // This handler must stand before the general one, which would otherwise swallow the
            // error and let the run start with empty settings.
            throw;
        } catch (const std::exception& error) {
            Log::Error("Cannot read {}: {}", path.string(), error.what());
            Files::SetAside(path);
        }
    }

    void Set(const std::string& key, const Json& value) {
        // A new key starts as null and so differs from the value. Setting 5 over 5 writes nothing.
        if (std::exchange(values[key], value) != value)
            Save();
    }

    void Save() const { Files::TryReplace(path, WriteJson(values, true), Files::Durability::Cached); }

    Files::Path path = Files::DataPath("settings.json");
    Json values = Json::object();
};

template <class T> T Get(const std::string& key, T value, bool (Json::*hasType)() const noexcept) {
    const Json& values = PerRun<SettingsFile>().values;
    const auto found = values.find(key);
    if (found == values.end() || !(*found.*hasType)())
        return value;
    // A value that does not fit is as good as absent.
    Misfits misfits;
    // A number with a fraction is cut, 2.7 to 2, while 3000000000 is beyond a 32-bit int and gives
    // the fallback.
    T read = value;
    try {
        FromJson(*found, read, &misfits);
        return read;
    } catch (const std::exception&) {
        return value;
    }
}

} // namespace

// Looks at the key alone, so a getter may still return its fallback when this is true.
bool StoredSettings::Has(const std::string& key) { return PerRun<SettingsFile>().values.contains(key); }

int StoredSettings::GetInt(const std::string& key, int fallback) { return Get(key, fallback, &Json::is_number); }

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void StoredSettings::SetInt(const std::string& key, int value) { PerRun<SettingsFile>().Set(key, value); }

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    PerRun<SettingsFile>().Set(key, value);
}

void StoredSettings::Remove(const std::string& key) {
    // Removing an absent key leaves the file untouched.
    if (auto& file = PerRun<SettingsFile>(); file.values.erase(key) > 0)
        file.Save();
}
