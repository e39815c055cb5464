// The player's data folder, and writes that never leave half a file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Files {

using Path = std::filesystem::path;

/// No saved file grows anywhere near this; a larger one is damaged.
inline constexpr std::size_t kLargestSaved = 4 << 20;

/// A file that is there but holds no data: not a regular file, or larger than it may be.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A replacement that failed after its rename: the file holds the new content, which a power cut may still undo.
struct Unsynced : std::system_error {
    explicit Unsynced(const std::system_error& failure) : std::system_error(failure) {}
};

/// The one name of a folder however it was spelt: absolute, with no "." or ".." and no separator at the end.
/// Empty stays empty.
Path FolderName(const Path& folder);

/// Holds a folder for this process while it lives: an exclusive lock of the folder itself, which the system drops
/// when the process ends, however it ends.
class FolderLock {
public:
    /// Throws with one clear line, naming the folder as `what`, when another process holds it.
    FolderLock(const Path& folder, const std::string& what);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

/// Creates the folder, checks that it can be written to and holds it for this run (`FolderLock`); throws with one
/// clear line otherwise.
void UseDataFolder(const Path& folder);
const Path& DataFolder();
Path DataPath(const std::string& fileName);

/// Nothing when the file is missing. Throws `Damaged` when it is not a regular file or is larger than `largest`,
/// and `std::system_error` when it is there but cannot be read. Never waits for a writer, as a pipe would.
std::optional<std::string> Read(const Path& path, std::size_t largest = std::string().max_size());

/// `Read` for a file that the game saved, up to `kLargestSaved`. When the file cannot be read, the run is refused
/// (`Refusal`) before it throws, so that nothing is set aside or written over from then on.
std::optional<std::string> ReadSaved(const Path& path);
/// Why the run may not go on; empty while it may. The application ends the run with this line.
const std::string& Refusal();

enum class Durability {
    Synced, ///< On the disk before the call returns.
    Cached, ///< Survives a killed process, perhaps not a power cut. For frequent writes.
};

/// Replaces the file through a temporary and a rename. Throws on failure, leaving the old file whole, or `Unsynced`
/// when only the sync after the rename failed. The temporary is made afresh beside it, after whatever was left in
/// its place is cleared; no link is followed. A journal that stands and names the file is completed first (see
/// `Together`), and while it cannot be the write fails.
void Replace(const Path& path, const std::string& content, Durability durability);
/// `Replace`, with a failure logged and returned as false.
bool TryReplace(const Path& path, const std::string& content, Durability durability);
/// Removes the file, if it is there, and its name from its folder on the disk, also when the name was gone already
/// but perhaps not from the disk. Throws on failure.
void Remove(const Path& path);
/// The name under which the `number`th damaged copy of `name` is kept: "<name>.bad", then "<name>.2.bad" and so on.
std::string AsideName(const std::string& name, int number);
/// Renames a damaged file to "<name>.bad", or to "<name>.2.bad" and so on when that is taken, so that nothing
/// overwrites it. A failure is logged.
void SetAside(const Path& path);

/// Told before each step that changes the disk (a creation, write, sync, rename or removal), for this run.
/// The soak ends the game at each of them in turn.
void WatchSteps(std::function<void(const char* step, const Path& path)> watcher);

} // namespace Files
