#include "Game/TimeTracker/Trackable.h"

#include "Engine/Storage/SavedRecord.h"
#include "Game/Profile/Data.h"
#include "Game/Profile/PlayerParts.h"

namespace {

struct TrackableFile {
    std::vector<TrackableRecord> Trackables;

    void Fields(auto&& visit) { FIELD(Trackables); }
};

void WriteEntries(const std::string& fileName, std::vector<TrackableRecord> entries, Files::Durability durability) {
    using namespace TimeTrackingJSONHelper;
    WriteFile(GetPath(fileName), WriteRecord(TrackableFile{std::move(entries)}, true), durability);
}

} // namespace

void Trackable::DecreaseSeconds(int seconds) {
    if (_noTimeLeft)
        return;
    RemainingSeconds = SaturatingSum(RemainingSeconds, -std::int64_t(seconds));
    RemainingSeconds <= 0 ? StopTracking() : SaveToJSON();
}

void Trackable::StopTracking() {
    RemainingSeconds = 0;
    _noTimeLeft = true;
    TimeTrackingJSONHelper::DeleteFromJSON(*this, TimeTrackingJSONHelper::kFileName);
    OnEnd.Raise(*this);
}

void Trackable::SaveToJSON(Files::Durability durability) {
    LastSavedDate = Clock::FormatIso(Clock::UtcNow());
    TimeTrackingJSONHelper::SaveTimeToJSON(*this, TimeTrackingJSONHelper::kFileName, durability);
}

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
    auto entries = ReadFromJSON(fileName);
    const auto found = std::ranges::find(entries, toSave.Id, &TrackableRecord::Id);
    (found == entries.end() ? entries.emplace_back() : *found) = toSave;
    WriteEntries(fileName, std::move(entries), durability);
}

void TimeTrackingJSONHelper::DeleteFromJSON(const TrackableRecord& toDelete, const std::string& fileName) {
    auto entries = ReadFromJSON(fileName);
    if (const auto found = std::ranges::find(entries, toDelete.Id, &TrackableRecord::Id); found != entries.end()) {
        entries.erase(found);
        WriteEntries(fileName, std::move(entries), Files::Durability::Cached);
    }
}
