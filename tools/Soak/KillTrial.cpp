#include "Engine/Storage/Json.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/Monkey.h"
#include "Soak/Scenario.h"
#include "Soak/Trials.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

namespace {

using Saved = std::map<std::string, std::string>;

/// Longer than any victim lives.
constexpr double kLifetime = 3600;

/// The game in a process of its own, played by the monkey.
class Victim {
public:
    explicit Victim(Scenario& scenario) {
        void* shared = mmap(nullptr, sizeof(*frames_), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Demand(shared != MAP_FAILED, "Cannot share memory");
        frames_ = new (shared) std::atomic<long>(0);
        process_ = fork();
        Demand(process_ >= 0, "Cannot start a process");
        if (process_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                RunMonkey(scenario.Launch(), kLifetime, [this] { ++*frames_; });
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            _exit(1);
        }
    }
    Victim(const Victim&) = delete;
    ~Victim() { munmap(frames_, sizeof(*frames_)); }

    /// Those that it has finished.
    long Frames() const { return *frames_; }

    void RunUntil(const std::function<bool()>& done) const {
        for (; !done(); usleep(20))
            Demand(waitpid(process_, nullptr, WNOHANG) == 0, "The game ended before it was killed");
    }

    void Kill() const {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    std::atomic<long>* frames_;
    pid_t process_;
};

/// The same run again, unharmed: what it had saved after that many frames, and after one more.
std::pair<Saved, Saved> Replay(int number, long frames) {
    struct Enough {};
    Scenario scenario(number);
    Saved before = scenario.SavedFiles();
    long played = 0;
    try {
        RunMonkey(scenario.Launch(), kLifetime, [&] {
            if (++played == frames)
                before = scenario.SavedFiles();
            if (played > frames)
                throw Enough();
        });
    } catch (const Enough&) {
        scenario.CheckLog();
    }
    return {before, scenario.SavedFiles()};
}

/// One frame can save several times, as when a bundle is granted; any value on the way will do.
void CheckProfile(const std::string& found, const std::string& before, const std::string& after) {
    const Json values = ParseJson(found).flatten();
    const Json earlier = ParseJson(before).flatten();
    const Json later = ParseJson(after).flatten();
    for (const auto& [key, from] : earlier.items()) {
        const Json value = values.value(key, Json());
        const Json to = later.value(key, Json());
        Demand(value == from || value == to ||
                   (value.is_number() && std::min(from, to) < value && value < std::max(from, to)),
               fmt::format("{} is {} but was saved as {}, then {}", key, value.dump(), from.dump(), to.dump()));
    }
}

void CheckFiles(const Saved& found, const Saved& before, const Saved& after) {
    for (const auto& [name, text] : found)
        Demand(Json::accept(text), name + " is not whole");
    for (const auto& [name, text] : before) {
        if (!after.contains(name))
            continue;
        Demand(found.contains(name), name + " is gone");
        // A purchase passes through its file within one frame.
        if (name == Scenario::kProfile)
            CheckProfile(found.at(name), text, after.at(name));
        else if (text == after.at(name) && name != "data/pendingPurchases.json" && !name.starts_with("cloud"))
            Demand(found.at(name) == text, name + " is not as it was saved");
    }
}

/// The profile that the next launch settles on, from the file or the cloud.
std::string Relaunch(Scenario& scenario) {
    std::string profile;
    const Span whileWaiting;
    // Before the game's own listeners, which credit lives.
    LevelDataManager::OnCloudDataFetched.Subscribe(whileWaiting, [&] { profile = Player::GetString(); });
    scenario.Launch().WaitUntil("the profile", [&] { return !profile.empty(); });
    return profile;
}

} // namespace

void KillTrial(int number, int seconds, Tally& tally) {
    std::mt19937 chance(number);
    Scenario scenario(number);
    const Victim victim(scenario);
    const long earliest = long(chance() % (seconds * 60));
    victim.RunUntil([&] { return victim.Frames() >= earliest; });
    // Left to chance, hardly any kill would fall into a save.
    const Files::Path unfinished = scenario.folder / (Scenario::kProfile + std::string(".tmp"));
    if (number % 3 != 0)
        victim.RunUntil([&] { return exists(unfinished) || victim.Frames() > earliest + seconds * 60; });
    usleep(chance() % 1500);
    victim.Kill();

    const Saved found = scenario.SavedFiles();
    const auto [before, after] = Replay(number, victim.Frames());
    CheckFiles(found, before, after);
    const std::string loaded = Relaunch(scenario);
    if (const auto saved = found.find(Scenario::kProfile); saved != found.end())
        CheckProfile(loaded, saved->second, after.at(saved->first));

    // A day later there is a life to play with.
    scenario.End(86400);
    scenario.Launch();
    scenario.StartLevel();
    scenario.CheckLog();
    ++tally["kills"];
    tally["kills in a frame that saved"] += before != after;
}
