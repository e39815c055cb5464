#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Record.h"

#include <string>

/// What is saved of a countdown.
struct TrackableRecord {
    std::string Id;
    int RemainingSeconds = 0;
    std::string LastSavedDate; ///< UTC; empty until the first write.
    std::string FormattedTime;

    void Fields(auto&& visit) { FIELD(Id), FIELD(RemainingSeconds), FIELD(LastSavedDate), FIELD(FormattedTime); }
};

/// A countdown in real seconds that goes on while the game is closed.
class Trackable : public TrackableRecord, public Tracked {
public:
    explicit Trackable(TrackableRecord saved) : TrackableRecord(std::move(saved)) {}

    Event<Trackable&> OnEnd;

    void DecreaseSeconds(int seconds);
    /// Ends it and takes it out of the file.
    void StopTracking();
    /// A write that changes what was bought is synced; a tick need not be.
    void SaveToJSON(Files::Durability durability = Files::Durability::Cached);

    int GetRemainingTime() const { return RemainingSeconds; }
    void UpdateRemainingTime(int secondsDifference) { RemainingSeconds = secondsDifference; }
    std::string GetRemainingTimeFormatted();   ///< "1d 1h 1m 1s ".
    std::string GetRemainingTimeDaily() const; ///< "01:01:01".

private:
    bool _noTimeLeft = false;
};

namespace TimeTrackingJSONHelper {

inline constexpr const char* kFileName = "Trackables.json";

inline Files::Path GetPath(const std::string& fileName) { return Files::DataPath(fileName); }
/// Empty when the file is missing.
inline std::string ReadFile(const Files::Path& path) { return Files::ReadSaved(path).value_or(""); }
/// A file that is empty or does not parse is set aside and holds nothing.
std::vector<TrackableRecord> ReadFromJSON(const std::string& fileName);
// A failed write is logged.
void WriteFile(const Files::Path& path, const std::string& content, Files::Durability durability);
void SaveTimeToJSON(const TrackableRecord& toSave, const std::string& fileName, Files::Durability durability);
void DeleteFromJSON(const TrackableRecord& toDelete, const std::string& fileName);

/// While one lives, the saves and deletions of a file are made on its entries as read once, and written at its end
/// in one write, as synced as the most synced of them: a pass of the ticks writes the file once for all its
/// countdowns. What is saved while a `Data::SavingInto` is open goes into it at once, with what was held.
class OneWrite {
public:
    OneWrite();
    ~OneWrite();
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;
};

} // namespace TimeTrackingJSONHelper
