/*
 * Keeps a cloud as files, passing each write through a map of unsent values. An entry leaves the
 * map only when its file has been replaced, so a failed write is tried again by the next SetString
 * or Synchronize. Reads look in the folder alone.
 */
#include "Desktop/FolderCloud.h"

#include "Engine/Tasks/Task.h"

bool FolderCloud::Send() {
    std::error_code error;
    if (IsAvailable())
        std::filesystem::create_directories(folder_, error);
    if (!IsAvailable() || error)
        return false;
    std::erase_if(unsent_, [this](const auto& entry) {
        return Files::TryReplace(folder_ / entry.first, entry.second, Files::Durability::Synced);
    });
    return unsent_.empty();
}

bool FolderCloud::HasKey(const std::string& key) const {
    std::error_code error;
    return IsAvailable() && std::filesystem::is_regular_file(folder_ / key, error);
}

std::string FolderCloud::GetString(const std::string& key) const {
    return HasKey(key) ? Files::ReadSaved(folder_ / key).value_or("") : "";
}

bool FolderCloud::SetString(const std::string& key, const std::string& value) {
    unsent_[key] = value;
    Send();
    // Asks about this key only: another one left unsent does not make the call fail.
    return !unsent_.contains(key);
}

void FolderCloud::Synchronize() {
    // It fails while a value is unsent: the older one in the folder must not be taken for the newest.
    Tasks::After(*this, 0.1f, [this] { onSynchronizeComplete.Raise(Send()); });
}
