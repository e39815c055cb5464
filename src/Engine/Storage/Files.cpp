/*
 * Reads files whole and replaces them by writing a temporary beside them and renaming it over the
 * old one. Replace runs the steps in a fixed order: refusal check, journal, temporary, rename,
 * then the folder's sync. The folder, its lock and the refusal are shared through PerRun. A system
 * error in ReadSaved sets that refusal, and from then on Replace and SetAside leave the disk
 * alone. Failed system calls mostly surface as std::system_error carrying errno, which TryReplace
 * turns into a logged false.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Together.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace {

struct DataLocation {
    Files::Path folder;
    // The first reason why a saved file could not be read; empty while writing is allowed.
    std::string refusal;
    std::optional<Files::FolderLock> lock;
};

struct StepWatcher {
    std::function<void(const char*, const Files::Path&)> watcher;
};

// Called just before the step it names, so the watcher sees the disk as it was. An empty watcher
// turns this off.
void Step(const char* step, const Files::Path& path) {
    if (const auto& watcher = PerRun<StepWatcher>().watcher)
        watcher(step, path);
}

[[noreturn]] void Fail(int error, const char* action, const Files::Path& path) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

// Takes errno as it stands, so it must directly follow the failed call, before anything that could
// change it.
[[noreturn]] void Fail(const char* action, const Files::Path& path) { Fail(errno, action, path); }

// Later failures do not replace the first reason, which is the one reported.
void RefuseOnce(std::string reason) {
    if (std::string& refusal = PerRun<DataLocation>().refusal; refusal.empty())
        refusal = std::move(reason);
}

// It throws std::system_error so that TryReplace handles a refusal like any other failed write.
void CheckNotRefused(const Files::Path& path) {
    if (!Files::Refusal().empty())
        throw std::system_error(ECANCELED, std::generic_category(),
                                fmt::format("Cannot write {} once a saved file could not be read", path.string()));
}

/// Renames the path to "<name>.bad", or to "<name>.2.bad" and so on when that is taken. False, with errno set,
/// when it cannot.
bool MoveAside(const Files::Path& path) {
    constexpr int kMostKept = 1000;
    for (int number = 1; number <= kMostKept; ++number) {
        const Files::Path kept = Files::AsideName(path.string(), number);
        // RENAME_NOREPLACE makes the check and the rename one step, so a copy kept earlier cannot
        // be overwritten. With "a.bad" taken, errno is EEXIST and the next try is "a.2.bad".
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    // All the names are taken, and errno is still the EEXIST of the last try.
    return false;
}

/// Whatever a killed write, or anyone else, left where the temporary goes. A folder that holds something is
/// not ours to delete: it is set aside whole, so that the write can go on.
void ClearLeftover(const Files::Path& temporary) {
    if (unlink(temporary.c_str()) == 0 || errno == ENOENT)
        return;
    // On Linux, unlink answers EISDIR for a folder. An empty one is removed here; a full one makes
    // rmdir set ENOTEMPTY or EEXIST, which the next test lets through to be set aside.
    if (errno == EISDIR && rmdir(temporary.c_str()) == 0)
        return;
    if (errno != ENOTEMPTY && errno != EEXIST)
        Fail("clear the leftover", temporary);
    if (!MoveAside(temporary))
        Fail("set aside the leftover", temporary);
    Log::Warning("Set aside a folder left at {}", temporary.string());
}

// Owns one open file and closes it on every way out, including a throw. The mode 0600 matters only
// when a file is created, and keeps it to its owner.
class Descriptor {
public:
    Descriptor(const Files::Path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            Close();
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    // The number is cleared before the result is known, so the destructor does not close it a
    // second time even when this fails.
    bool Close() { return close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

/// Throws `Unsynced`: it comes after the step that it makes last.
void SyncFolderOf(const Files::Path& path) {
    // Made absolute first, because the parent of a bare "a.json" would be empty and could not be
    // opened.
    const Files::Path folderPath = std::filesystem::absolute(path).parent_path();
    try {
        Step("sync", folderPath);
        const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
        if (!folder.IsOpen() || fsync(folder.Number()) != 0)
            Fail("sync the folder of", path);
    } catch (const std::system_error& error) {
        // The new type tells callers that the rename or removal itself has already happened.
        throw Files::Unsynced(error);
    }
}

void WriteWhole(const Files::Path& path, std::string_view content, Files::Durability durability) {
    // Must come first: the exclusive creation below fails if the name is still taken.
    ClearLeftover(path);
    Step("create", path);
    // Exclusive, so that a link or anything else that appears in its place is refused rather than followed.
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen())
        Fail("create", path);
    while (!content.empty()) {
        Step("write", path);
        // A write may take only part of the content: if 4 of 10 bytes go out, the loop continues
        // with the other 6. An interrupted call is simply repeated.
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
    // The data must reach the disk before the caller renames the file, or a power cut could leave
    // the new name on missing content.
    if (durability == Files::Durability::Synced) {
        Step("sync", path);
        if (fsync(file.Number()) != 0)
            Fail("sync", path);
    }
    // Closed by hand because some file systems report a failed write only here, and the destructor
    // would drop that error.
    if (!file.Close())
        Fail("close", path);
}

} // namespace

Files::Path Files::FolderName(const Path& folder) {
    if (folder.empty())
        return folder;
    const Path name = std::filesystem::absolute(folder).lexically_normal();
    // A trailing separator leaves the name without a last part: "/a/b/../c/" becomes "/a/c/" and
    // then "/a/c". The root is kept, as it has nothing to strip.
    return name.has_filename() || name == name.root_path() ? name : name.parent_path();
}

Files::FolderLock::FolderLock(const Path& folder, const std::string& what)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0)
        Fail(fmt::format("use {}", what).c_str(), folder);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved before close, which may change errno.
    const int error = errno;
    // Closed here because a destructor does not run for a constructor that throws. When the lock
    // is merely unsupported, the -1 tells the destructor that there is nothing to close.
    close(std::exchange(descriptor_, -1));
    if (error == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Another copy of the game is using {} {}", what, folder.string()));
    // Some network file systems lock nothing: the player still plays there, only without the guard.
    Log::Warning("Cannot hold {} {} for this copy of the game alone: {}", what, folder.string(),
                 std::generic_category().message(error));
}

Files::FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

void Files::UseDataFolder(const Path& given) {
    const Path folder = FolderName(given);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "Cannot use the data folder " + folder.string());
    // Creating a folder that already exists succeeds whatever its permissions, so they are tested
    // separately.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        Fail("use the data folder", folder);
    DataLocation& location = PerRun<DataLocation>();
    // The old lock goes first: flock treats two openings of the same folder as rivals, even within
    // one process.
    location.lock.reset();
    location.lock.emplace(folder, "the data folder");
    location.folder = folder;
}

const Files::Path& Files::DataFolder() { return PerRun<DataLocation>().folder; }

Files::Path Files::DataPath(const std::string& fileName) { return DataFolder() / fileName; }

std::optional<std::string> Files::Read(const Path& path, std::size_t largest) {
    // Content that Together holds for this path takes precedence over the file on the disk.
    if (const std::string* standing = Together::Standing(path))
        return *standing;
    // Not blocking, or a pipe without a writer would hold the open for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // Only ENOENT counts as missing. Other errors throw, so that an unreadable save is not
        // mistaken for an absent one.
        if (errno == ENOENT)
            return std::nullopt;
        Fail("read", path);
    }
    struct stat status{};
    if (fstat(file.Number(), &status) != 0)
        Fail("read", path);
    // A folder gives a std::system_error rather than Damaged, so ReadSaved refuses the run over
    // it.
    if (S_ISDIR(status.st_mode))
        Fail(EISDIR, "read", path);
    if (!S_ISREG(status.st_mode))
        throw Damaged(fmt::format("{} is not a regular file", path.string()));
    const auto tooLarge = [&] { return Damaged(fmt::format("{} is larger than {} bytes", path.string(), largest)); };
    if (std::uintmax_t(status.st_size) > largest)
        throw tooLarge();
    std::string content;
    std::array<char, 16384> block{};
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), std::size_t(count));
        else if (errno != EINTR)
            Fail("read", path);
        // Checked again after each block, since the file may have grown after its size was taken.
        if (content.size() > largest)
            throw tooLarge();
    }
    return content;
}

std::optional<std::string> Files::ReadSaved(const Path& path) {
    try {
        return Read(path, kLargestSaved);
    } catch (const std::system_error& error) {
        // Damaged is not a std::system_error, so it passes by without refusing the run, and the
        // caller may set the file aside.
        RefuseOnce(error.what());
        throw;
    }
}

const std::string& Files::Refusal() { return PerRun<DataLocation>().refusal; }

void Files::Replace(const Path& path, const std::string& content, Durability durability) {
    CheckNotRefused(path);
    Together::CompleteBefore(path);
    // Beside the target, so both are on one file system and the rename can swap them in a single
    // step.
    const Path temporary = path.string() + ".tmp";
    try {
        WriteWhole(temporary, content, durability);
        Step("rename", path);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const std::system_error&) {
        // The result is ignored: whatever stays behind is cleared by the next WriteWhole.
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself lives in the folder.
    if (durability == Durability::Synced)
        SyncFolderOf(path);
}

void Files::Remove(const Path& path) {
    Step("remove", path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
    // Runs even when the file was already gone, since an earlier removal may not have reached the
    // disk.
    SyncFolderOf(path);
}

void Files::WatchSteps(std::function<void(const char* step, const Path& path)> watcher) {
    PerRun<StepWatcher>().watcher = std::move(watcher);
}

bool Files::TryReplace(const Path& path, const std::string& content, Durability durability) {
    try {
        Replace(path, content, durability);
        return true;
    } catch (const std::system_error& error) {
        // Unsynced lands here too, so false does not prove that the old content is still in place.
        Log::Error("{}", error.what());
        return false;
    }
}

std::string Files::AsideName(const std::string& name, int number) {
    return number == 1 ? name + ".bad" : fmt::format("{}.{}.bad", name, number);
}

void Files::SetAside(const Path& path) {
    if (!Refusal().empty())
        return Log::Error("Cannot set {} aside: {}", path.string(), Refusal());
    if (!MoveAside(path))
        Log::Error("Cannot set {} aside: {}", path.string(), std::generic_category().message(errno));
}
