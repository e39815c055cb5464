#include "Engine/Storage/Files.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace {

struct DataLocation {
    Files::Path folder;
};

[[noreturn]] void Fail(const char* action, const Files::Path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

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
    bool Close() { return close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

void WriteWhole(const Files::Path& path, std::string_view content, Files::Durability durability) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        Fail("create", path);
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
    if (durability == Files::Durability::Synced && fsync(file.Number()) != 0)
        Fail("sync", path);
    if (!file.Close())
        Fail("close", path);
}

} // namespace

void Files::UseDataFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "Cannot use the data folder " + folder.string());
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        Fail("use the data folder", folder);
    PerRun<DataLocation>().folder = folder;
}

const Files::Path& Files::DataFolder() { return PerRun<DataLocation>().folder; }

Files::Path Files::DataPath(const std::string& fileName) { return DataFolder() / fileName; }

std::optional<std::string> Files::Read(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("open", path);
    }
    std::string content;
    std::array<char, 16384> block{};
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), std::size_t(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

void Files::Replace(const Path& path, const std::string& content, Durability durability) {
    const Path temporary = path.string() + ".tmp";
    try {
        WriteWhole(temporary, content, durability);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    if (durability == Durability::Synced) {
        // The rename itself lives in the folder.
        const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
        if (!folder.IsOpen() || fsync(folder.Number()) != 0)
            Fail("sync the folder of", path);
    }
}

bool Files::TryReplace(const Path& path, const std::string& content, Durability durability) {
    try {
        Replace(path, content, durability);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void Files::SetAside(const Path& path) {
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".bad", error);
    if (error)
        Log::Error("Cannot set {} aside: {}", path.string(), error.message());
}
