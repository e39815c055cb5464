#include "Engine/Scene/World.h"
#include "Engine/Storage/Json.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/Monkey.h"
#include "Soak/Purchase.h"
#include "Soak/SavedProfile.h"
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

/// The game in a process of its own, played by the monkey or by `play`.
class Victim {
public:
    explicit Victim(Scenario& scenario, const std::function<void(std::atomic<long>& frames)>& play = {}) {
        void* shared = mmap(nullptr, sizeof(*frames_), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Demand(shared != MAP_FAILED, "Cannot share memory");
        frames_ = new (shared) std::atomic<long>(0);
        process_ = fork();
        Demand(process_ >= 0, "Cannot start a process");
        if (process_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                if (play)
                    play(*frames_);
                else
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

    /// True when it was killed, rather than ending by itself.
    bool Killed() const {
        int status = 0;
        waitpid(process_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    void Kill() const {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    std::atomic<long>* frames_;
    pid_t process_;
};

/// The same run again, unharmed: what it had saved after that many frames and after one more, and each profile that
/// it saved in between.
struct Replayed {
    Saved before;
    Saved after;
    std::vector<std::string> profiles;
};

Replayed Replay(int number, long frames) {
    struct Enough {};
    Scenario scenario(number);
    Replayed replayed{.before = scenario.SavedFiles(), .after = {}, .profiles = {}};
    const Files::Path profile = scenario.folder / Scenario::kProfile;
    long played = 0;
    try {
        RunMonkey(scenario.Launch(), kLifetime, [&] {
            if (++played == frames) {
                replayed.before = scenario.SavedFiles();
                // The temporary holds the whole of the save that is about to take the profile's place.
                Files::WatchSteps([&](const char* step, const Files::Path& path) {
                    if (std::string_view(step) == "rename" && path == profile)
                        replayed.profiles.push_back(Files::Read(profile.string() + ".tmp").value_or(""));
                });
            }
            if (played > frames)
                throw Enough();
        });
    } catch (const Enough&) {
        scenario.CheckLog();
    }
    Files::WatchSteps({});
    replayed.after = scenario.SavedFiles();
    return replayed;
}

void CheckFiles(const Saved& found, const Replayed& replayed) {
    const auto& [before, after, profiles] = replayed;
    for (const auto& [name, text] : found)
        Demand(Json::accept(text), name + " is not whole");
    for (const auto& [name, text] : before) {
        if (!after.contains(name))
            continue;
        Demand(found.contains(name), name + " is gone");
        // A purchase passes through its file within one frame.
        if (name == Scenario::kProfile) {
            // One frame can save several times, as when a bundle is granted: any of them will do.
            std::vector<std::string> saves{text};
            saves.insert(saves.end(), profiles.begin(), profiles.end());
            saves.push_back(after.at(name));
            CheckProfile(found.at(name), saves);
        } else if (text == after.at(name) && name != "data/grantedPurchases.json" && !name.starts_with("cloud"))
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

constexpr int kLevel = 20;

/// Kills the game at one step of a purchase on the disk: the numbers of each kind choose the steps in turn. After
/// a restart into the coin store, and another, the bundle has been granted as often as the store charged for it.
void PurchaseKill(int number, Tally& tally) {
    std::vector<std::string> steps;
    {
        Scenario dry(number);
        ReadyToBuy(dry, number, kLevel);
        Buy(OpenCoinStore(dry),
            [&](const char* step, const Files::Path& path) { steps.push_back(StepName(dry, step, path)); });
        dry.CheckLog();
    }
    Demand(!steps.empty(), "A purchase wrote nothing");
    const std::size_t target = std::size_t(number - 1) / 2 % steps.size();
    const std::string where = fmt::format("{} step {:02}/{}: {}", number % 2 == 0 ? "with a cloud," : "alone,",
                                          target + 1, steps.size(), steps[target]);

    Scenario scenario(number);
    const Holdings before = HoldingsBeforeBuying(scenario, number, kLevel);
    {
        const Victim victim(scenario, [&](std::atomic<long>&) {
            std::size_t step = 0;
            Buy(OpenCoinStore(scenario), [&](const char*, const Files::Path&) {
                if (step++ == target)
                    kill(getpid(), SIGKILL);
            });
        });
        Demand(victim.Killed(), "The game was not killed at " + where);
    }
    for (int launch = 0; launch < 2; ++launch) {
        OpenCoinStore(scenario);
        const Holdings after = Look(scenario);
        const int granted = (after.coins - before.coins) / kBundleCoins;
        Demand(after.unfinished == 0, fmt::format("Killed at {}: a purchase is left unfinished", where));
        Demand(after.coins - before.coins == granted * kBundleCoins && after.undo - before.undo == granted &&
                   (granted == 0 || after.endlessSeconds > 7200 * (granted - 1)) &&
                   after.endlessSeconds <= 7200 * granted,
               fmt::format("Killed at {}: the bundle's goods do not agree", where));
        Demand(granted == after.charges - before.charges, fmt::format("Killed at {}: granted {} times for {} charges",
                                                                      where, granted, after.charges - before.charges));
        scenario.End(0);
    }
    scenario.CheckLog();
    ++tally["purchases killed"];
    ++tally["purchases killed " + where];
}

void MonkeyKill(int number, int seconds, Tally& tally) {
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
    const Replayed replayed = Replay(number, victim.Frames());
    CheckFiles(found, replayed);
    const std::string loaded = Relaunch(scenario);
    if (const auto saved = found.find(Scenario::kProfile); saved != found.end())
        CheckProfile(loaded, {saved->second, replayed.after.at(saved->first)});

    // A day later there is a life to play with.
    scenario.End(86400);
    scenario.Launch();
    scenario.StartLevel();
    scenario.CheckLog();
    ++tally["kills"];
    tally["kills in a frame that saved"] += replayed.before != replayed.after;
}

} // namespace

void KillTrial(int number, int seconds, Tally& tally) {
    MonkeyKill(number, seconds, tally);
    PurchaseKill(number, tally);
}
