#include "Desktop/FolderCloud.h"

#include "Engine/Tasks/Task.h"

bool FolderCloud::Reach() const {
    std::error_code error;
    if (IsAvailable())
        std::filesystem::create_directories(folder_, error);
    return IsAvailable() && !error;
}

bool FolderCloud::HasKey(const std::string& key) const {
    std::error_code error;
    return IsAvailable() && std::filesystem::is_regular_file(folder_ / key, error);
}

std::string FolderCloud::GetString(const std::string& key) const {
    return HasKey(key) ? Files::Read(folder_ / key).value_or("") : "";
}

void FolderCloud::SetString(const std::string& key, const std::string& value) {
    if (Reach())
        Files::TryReplace(folder_ / key, value, Files::Durability::Synced);
}

void FolderCloud::Synchronize() {
    Tasks::After(*this, 0.1f, [this] { onSynchronizeComplete.Raise(Reach()); });
}
