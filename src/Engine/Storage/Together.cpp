#include "Engine/Storage/Together.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Json.h"

#include <map>
#include <vector>

namespace {

constexpr const char* kJournal = "writes.journal";

struct Holding {
    bool open = false;
    std::map<std::string, std::string> files; ///< By name in the data folder.
    std::vector<std::pair<std::string, std::function<void()>>> after;
};

Holding& State() { return PerRun<Holding>(); }

bool InDataFolder(const Files::Path& path) {
    return !Files::DataFolder().empty() && path.parent_path() == Files::DataFolder() && path.has_filename();
}

/// A plain name of the data folder, such as a journal must hold: nothing that leads elsewhere.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name != kJournal;
}

void WriteEach(const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files)
        Files::Replace(Files::DataPath(name), content, Files::Durability::Synced);
}

} // namespace

Files::Together::Together() : owner_(!State().open) { State().open = true; }

Files::Together::~Together() { Commit(); }

bool Files::Together::Commit() {
    if (!std::exchange(owner_, false))
        return true;
    Holding& state = State();
    state.open = false;
    const auto files = std::exchange(state.files, {});
    const auto after = std::exchange(state.after, {});
    if (files.empty()) {
        for (const auto& [kind, action] : after)
            action();
        return true;
    }
    const Path journal = DataPath(kJournal);
    try {
        Json contents = Json::object();
        for (const auto& [name, content] : files)
            contents[name] = content;
        Replace(journal, WriteJson(contents, false), Durability::Synced);
    } catch (const std::exception& error) {
        Log::Error("Cannot write {} together: {}", journal.string(), error.what());
        for (const auto& [name, content] : files)
            TryReplace(DataPath(name), content, Durability::Synced);
        return false;
    }
    try {
        WriteEach(files);
        Remove(journal);
    } catch (const std::exception& error) {
        // The journal stands, and the next start completes it.
        Log::Error("Cannot write the files of {}: {}", journal.string(), error.what());
        return false;
    }
    for (const auto& [kind, action] : after)
        action();
    return true;
}

void Files::Together::AfterCommit(const std::string& kind, std::function<void()> action) {
    Holding& state = State();
    if (!state.open)
        return action();
    std::erase_if(state.after, [&](const auto& entry) { return entry.first == kind; });
    state.after.emplace_back(kind, std::move(action));
}

bool Files::Together::Hold(const Path& path, const std::string& content) {
    Holding& state = State();
    if (!state.open || !InDataFolder(path) || path.filename() == kJournal)
        return false;
    state.files[path.filename().string()] = content;
    return true;
}

const std::string* Files::Together::Held(const Path& path) {
    const auto& files = State().files;
    const auto found = InDataFolder(path) ? files.find(path.filename().string()) : files.end();
    return found == files.end() ? nullptr : &found->second;
}

void Files::FinishTogether() {
    const Path journal = DataPath(kJournal);
    std::optional<std::string> text;
    try {
        text = Read(journal);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot finish the writes of {}: {}", journal.string(), error.what()));
    }
    if (!text)
        return;
    std::map<std::string, std::string> files;
    try {
        const Json contents = ParseJson(*text);
        if (!contents.is_object())
            throw std::runtime_error("it is not an object");
        for (const auto& [name, content] : contents.items()) {
            if (!IsPlainName(name) || !content.is_string())
                throw std::runtime_error(fmt::format("it names '{}'", name));
            files[name] = content.get<std::string>();
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", journal.string(), error.what());
        return SetAside(journal);
    }
    try {
        WriteEach(files);
        Remove(journal);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot finish the writes of {}: {}", journal.string(), error.what()));
    }
}
