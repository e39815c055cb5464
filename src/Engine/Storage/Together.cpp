#include "Engine/Storage/Together.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Json.h"

namespace {

constexpr const char* kJournal = "writes.journal";

/// The journal that is in place while its files are not all written; it holds no files while none stands.
struct StandingJournal {
    std::map<std::string, std::string> files; ///< By name in the data folder.
    std::vector<std::function<void()>> after;
    bool completing = false;
};

StandingJournal& Stands() { return PerRun<StandingJournal>(); }

Files::Path JournalPath() { return Files::DataPath(kJournal); }

bool InDataFolder(const Files::Path& path) {
    return !Files::DataFolder().empty() && path.has_filename() &&
           Files::DataPath(path.filename().string()).lexically_normal() == path.lexically_normal();
}

/// A plain name of the data folder, such as a journal must hold: nothing that leads elsewhere.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name != kJournal;
}

/// Writes the files of the standing journal and then removes it. Throws while it stands.
void Complete() {
    StandingJournal& standing = Stands();
    standing.completing = true;
    try {
        for (const auto& [name, content] : standing.files)
            Files::Replace(Files::DataPath(name), content, Files::Durability::Synced);
        Files::Remove(JournalPath());
    } catch (const std::exception&) {
        standing.completing = false;
        throw;
    }
    standing.completing = false;
    standing.files.clear();
    for (const auto& action : std::exchange(standing.after, {}))
        action();
}

} // namespace

void Files::Together::Replace(const Path& path, std::string content) {
    if (!InDataFolder(path) || path.filename() == kJournal)
        throw std::logic_error(path.string() + " is not a file of the data folder");
    files_.insert_or_assign(path.filename().string(), std::move(content));
}

void Files::Together::AfterCommit(std::function<void()> action) { after_.push_back(std::move(action)); }

bool Files::Together::Commit() {
    if (std::exchange(done_, true))
        throw std::logic_error("Committed twice");
    if (files_.empty()) {
        for (const auto& action : after_)
            action();
        return true;
    }
    // A journal that stands goes into the new one, which takes its place.
    StandingJournal& standing = Stands();
    std::map<std::string, std::string> files = standing.files;
    for (auto& [name, content] : files_)
        files.insert_or_assign(name, std::move(content));
    try {
        Json contents = Json::object();
        for (const auto& [name, content] : files)
            contents[name] = content;
        Files::Replace(JournalPath(), WriteJson(contents, false), Durability::Synced);
    } catch (const Unsynced& error) {
        // It is in place, and reaches the disk at the latest with its files, whose folder it shares.
        Log::Warning("{}, after the journal took its place", error.what());
    } catch (const std::exception& error) {
        Log::Error("Cannot write {}: {}", JournalPath().string(), error.what());
        return false;
    }
    standing.files = std::move(files);
    std::ranges::move(after_, std::back_inserter(standing.after));
    try {
        Complete();
    } catch (const std::exception& error) {
        // It stands, and is completed before anything else writes its files.
        Log::Error("Cannot write the files of {}: {}", JournalPath().string(), error.what());
    }
    return true;
}

const std::string* Files::Together::Standing(const Path& path) {
    const auto& files = Stands().files;
    const auto found = InDataFolder(path) ? files.find(path.filename().string()) : files.end();
    return found == files.end() ? nullptr : &found->second;
}

void Files::Together::CompleteBefore(const Path& path) {
    if (Stands().completing || !Standing(path))
        return;
    try {
        Complete();
    } catch (const std::exception& error) {
        throw std::system_error(
            ECANCELED, std::generic_category(),
            fmt::format("Cannot write {} before the files of {}: {}", path.string(), kJournal, error.what()));
    }
}

void Files::FinishTogether() {
    const Path journal = JournalPath();
    std::optional<std::string> text;
    try {
        text = Read(journal, kLargestSaved);
    } catch (const std::system_error& error) {
        // Nothing the game writes, but in the way of the next journal.
        if (error.code() != std::errc::is_a_directory)
            throw std::runtime_error(fmt::format("Cannot finish the writes of {}: {}", journal.string(), error.what()));
        Log::Error("Cannot read {}: {}", journal.string(), error.what());
        return SetAside(journal);
    } catch (const Damaged& error) {
        Log::Error("Cannot read {}: {}", journal.string(), error.what());
        return SetAside(journal);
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
    Stands().files = std::move(files);
    try {
        Complete();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot finish the writes of {}: {}", journal.string(), error.what()));
    }
}
