/*
 * Deletes save files from the data folder, one by name or all JSON files at once, and logs the
 * outcome. Only the files are touched, not what the running game holds in memory.
 */
#include "Game/Utility/Developer/UtilitiesMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

namespace {

void Delete(const std::string& fileName) {
    // `remove` returns false for a missing file and throws on other errors.
    if (std::filesystem::remove(Files::DataPath(fileName)))
        Log::Info("{} was deleted", fileName);
    else
        Log::Warning("{} was not found", fileName);
}

} // namespace

void UtilitiesMenu::OpenPersistentDataPath() { std::filesystem::create_directories(Files::DataFolder()); }
void UtilitiesMenu::DeleteSaveDataJson() { Delete("saveData.json"); }
void UtilitiesMenu::DeleteLeaderBoardDataJson() { Delete("leaderboardSave.json"); }
void UtilitiesMenu::DeleteBoosterUnlockJson() { Delete("boosterUnlockData.json"); }
void UtilitiesMenu::DeleteTrackableDataJson() { Delete("Trackables.json"); }

void UtilitiesMenu::DeleteAllJsonFiles() {
    // Collected first, because it is unspecified whether a directory iterator notices files
    // removed while it runs.
    std::vector<Files::Path> files;
    // Looks at the folder itself, not at its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (files.empty())
        return Log::Warning("There is no JSON file to delete");
    for (const Files::Path& file : files) {
        std::filesystem::remove(file);
        Log::Info("Silindi: {}", file.string());
    }
    Log::Info("{} files were deleted", files.size());
}
