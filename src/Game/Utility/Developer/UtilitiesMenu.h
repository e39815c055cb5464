// Developers' commands on the data folder. They throw when the file system refuses.
#pragma once

namespace UtilitiesMenu {

/// Creates the folder if it is not there.
void OpenPersistentDataPath();
void DeleteSaveDataJson();
void DeleteLeaderBoardDataJson();
void DeleteBoosterUnlockJson();
void DeleteTrackableDataJson();
void DeleteAllJsonFiles();

} // namespace UtilitiesMenu
