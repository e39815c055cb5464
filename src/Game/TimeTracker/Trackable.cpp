/*
 * Counts down saved timers and keeps their records in a JSON file. A change is made to the
 * countdown in memory, then `SaveTimeToJSON` or `DeleteFromJSON` takes the file's whole list,
 * edits the one entry with that `Id` and stores the list again. While a `OneWrite` lives, the list
 * is held in `HeldWrites` between these steps, and the outermost `OneWrite` writes it at its end.
 * `EntriesOf` has to run before `Store`, because `Store` expects the held entry that `EntriesOf`
 * creates.
 */
#include "Game/TimeTracker/Trackable.h"

#include "Engine/Storage/SavedRecord.h"
#include "Game/Profile/Data.h"
#include "Game/Profile/PlayerParts.h"

#include <map>

namespace {

struct TrackableFile {
    std::vector<TrackableRecord> Trackables;

    void Fields(auto&& visit) { FIELD(Trackables); }
};

void WriteEntries(const std::string& fileName, std::vector<TrackableRecord> entries, Files::Durability durability) {
    using namespace TimeTrackingJSONHelper;
    WriteFile(GetPath(fileName), WriteRecord(TrackableFile{std::move(entries)}, true), durability);
}

/// The entries of a file that a `OneWrite` holds back, and how the write of them is to be made.
struct HeldFile {
    std::vector<TrackableRecord> entries;
    bool changed = false;
    Files::Durability durability = Files::Durability::Cached;
};

struct HeldWrites {
    int open = 0; ///< `OneWrite`s alive, one within another.
    std::map<std::string, HeldFile> files;
};

HeldWrites& Held() { return PerRun<HeldWrites>(); }

bool Holds() { return Held().open > 0; }

// Returns a copy, so a caller's edits count only once they are passed to `Store`.
std::vector<TrackableRecord> EntriesOf(const std::string& fileName) {
    if (!Holds())
        return TimeTrackingJSONHelper::ReadFromJSON(fileName);
    // An entry that is already held is left alone, so later edits build on earlier ones instead of
    // on the older file.
    const auto [held, added] = Held().files.try_emplace(fileName);
    if (added)
        held->second.entries = TimeTrackingJSONHelper::ReadFromJSON(fileName);
    return held->second.entries;
}

void Store(const std::string& fileName, std::vector<TrackableRecord> entries, Files::Durability durability) {
    if (!Holds())
        return WriteEntries(fileName, std::move(entries), durability);
    HeldFile& held = Held().files.at(fileName);
    held.entries = std::move(entries);
    // What must change as one with other files goes with them now.
    if (Data::SavingInto::Open())
        return WriteEntries(fileName, held.entries, durability);
    // Not reached after the direct write above, which needs no second write at the end.
    held.changed = true;
    // Only ever raised: a cached save that follows a synced one must not weaken the write they
    // share.
    if (durability == Files::Durability::Synced)
        held.durability = durability;
}

} // namespace

void Trackable::DecreaseSeconds(int seconds) {
    if (_noTimeLeft)
        return;
    // Widened before the minus sign, since negating the lowest `int` would overflow.
    RemainingSeconds = SaturatingSum(RemainingSeconds, -std::int64_t(seconds));
    // With 5 seconds left, taking 3 saves 2, while taking 5 or 8 ends the countdown.
    RemainingSeconds <= 0 ? StopTracking() : SaveToJSON();
}

// The state is final and the record is out of the file before `OnEnd` is raised, so a record that
// a listener saves under the same `Id` is not deleted afterwards.
void Trackable::StopTracking() {
    RemainingSeconds = 0;
    _noTimeLeft = true;
    TimeTrackingJSONHelper::DeleteFromJSON(*this, TimeTrackingJSONHelper::kFileName);
    OnEnd.Raise(*this);
}

void Trackable::SaveToJSON(Files::Durability durability) {
    // Stamped before the record is handed over, so the file tells at what moment
    // `RemainingSeconds` was right.
    LastSavedDate = Clock::FormatIso(Clock::UtcNow());
    TimeTrackingJSONHelper::SaveTimeToJSON(*this, TimeTrackingJSONHelper::kFileName, durability);
}

// Units that are zero are left out: 3600 gives "1h " and 0 gives an empty text. A year counts as
// 365 days. The result stays in `FormattedTime`, so the next save includes it.
std::string Trackable::GetRemainingTimeFormatted() {
    const int s = RemainingSeconds;
    FormattedTime.clear();
    for (const auto& [count, unit] : {std::pair{s / 31536000, 'y'},
                                      {s / 86400 % 365, 'd'},
                                      {s / 3600 % 24, 'h'},
                                      {s / 60 % 60, 'm'},
                                      {s % 60, 's'}})
        if (count > 0)
            FormattedTime += fmt::format("{}{} ", count, unit);
    return FormattedTime;
}

// Whole days are dropped, so 86400 seconds read "00:00:00".
std::string Trackable::GetRemainingTimeDaily() const {
    return fmt::format("{:02}:{:02}:{:02}", RemainingSeconds / 3600 % 24, RemainingSeconds / 60 % 60,
                       RemainingSeconds % 60);
}

std::vector<TrackableRecord> TimeTrackingJSONHelper::ReadFromJSON(const std::string& fileName) {
    return LoadRecord<TrackableFile>(fileName).Trackables;
}

void TimeTrackingJSONHelper::WriteFile(const Files::Path& path, const std::string& content,
                                       Files::Durability durability) {
    Data::Write(path, content, durability);
}

void TimeTrackingJSONHelper::SaveTimeToJSON(const TrackableRecord& toSave, const std::string& fileName,
                                            Files::Durability durability) {
    auto entries = EntriesOf(fileName);
    // An `Id` that is not in the list gets a new entry at the end. The assignment copies only the
    // record's fields, even when a `Trackable` is passed.
    const auto found = std::ranges::find(entries, toSave.Id, &TrackableRecord::Id);
    (found == entries.end() ? entries.emplace_back() : *found) = toSave;
    Store(fileName, std::move(entries), durability);
}

void TimeTrackingJSONHelper::DeleteFromJSON(const TrackableRecord& toDelete, const std::string& fileName) {
    auto entries = EntriesOf(fileName);
    // An `Id` that is not there causes no write.
    if (const auto found = std::ranges::find(entries, toDelete.Id, &TrackableRecord::Id); found != entries.end()) {
        entries.erase(found);
        Store(fileName, std::move(entries), Files::Durability::Cached);
    }
}

TimeTrackingJSONHelper::OneWrite::OneWrite() { ++Held().open; }

TimeTrackingJSONHelper::OneWrite::~OneWrite() {
    if (--Held().open > 0)
        return;
    // The map is emptied before the writes, so the next `OneWrite` reads its files anew.
    for (auto& [fileName, held] : std::exchange(Held().files, {}))
        if (held.changed)
            Log::Guard("writing the countdowns",
                       [&] { WriteEntries(fileName, std::move(held.entries), held.durability); });
}
