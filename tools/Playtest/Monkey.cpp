/*
 * Plays the game at random for a given time and checks the invariants as it goes. RunMonkey draws
 * a Mood every one to five seconds and calls Act until the time is up. Act then chooses between
 * pressing onward outside a level, romping by the mood, and following the plan drawn for the
 * level. Frames is the shared way to let time pass: it steps the game, checks the invariants and
 * calls the caller's hook, so a broken invariant leaves RunMonkey as an exception.
 */
#include "Playtest/Monkey.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Profile/Player.h"
#include "Playtest/Autoplay.h"
#include "Playtest/Invariants.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

namespace {

/// How the monkey behaves for a few seconds.
struct Mood {
    int restFrames;    ///< Between two acts, at most.
    float cleverShare; ///< Of its acts in a level. Without these it would never see a merge or a win.
    float buttonShare;
};

// Read {6, 0.7f, 0.1f} as: rest up to 6 frames, try a clever tap 70% of the time, and in a level
// press a button in 10% of what remains, about 3% of all acts.
constexpr std::array<Mood, 6> kMoods{{
    {0, 0, 0.03f},
    {0, 1, 0},
    {6, 0.7f, 0.1f},
    {20, 0.9f, 0.3f},
    {4, 0, 0.8f},
    {90, 0.3f, 0.5f},
}};

constexpr float kCreatureShare = 0.1f;
constexpr float kLongestStroll = 40;

/// What the monkey makes of a level. Moods alone would nearly always leave it or fill the bar.
enum class Plan { Romp, Win, Rush, Blunder, Dawdle };

Plan AnyPlan() {
    static constexpr std::array kBrisk{Plan::Romp, Plan::Win, Plan::Rush, Plan::Blunder};
    // Waiting for the clock to run out takes minutes.
    return Random::Chance(0.06f) ? Plan::Dawdle : Random::Pick(kBrisk);
}

class Monkey {
public:
    Monkey(Playtest& game, std::function<void()> afterFrame) : game_(game), afterFrame_(std::move(afterFrame)) {}

    void Act(const Mood& mood) {
        // A changed Life() means that a level has begun or ended, so the plan and the end of the
        // stroll are drawn anew.
        if (const Ref<GameManager> level = GameManager::Instance(); level_.Life() != level.Life()) {
            level_ = level;
            plan_ = AnyPlan();
            strollEnd_ = Clock::Now() + Random::Float(0, kLongestStroll);
        }
        // Outside a level the monkey romps until its stroll ends, then presses onward in four of
        // five acts. Inside one, a popup suspends the plan and is left to Romp.
        if (!level_ && Clock::Now() > strollEnd_ && Random::Chance(0.8f))
            PressOnward();
        else if (!level_ || plan_ == Plan::Romp || !Observe::Popups().empty())
            Romp(mood);
        else if (plan_ == Plan::Dawdle)
            Frames(30);
        else
            PlayByPlan();
    }

private:
    void PressOnward() {
        // Frames pass even when no way onward is found; the loops in RunMonkey end by the clock,
        // so acts have to move it.
        if (const auto point = ChooseWayOnward())
            Tap(*point);
        Frames(10);
    }

    // Win and Rush both tap where ChooseTap says and differ in pace: 10 to 70 frames between acts
    // against 0 to 15. Blunder taps any object within reach instead.
    void PlayByPlan() {
        // A failed chance and a lack of creatures both give nullopt, so either way the next branch
        // gets its turn.
        if (const auto creature = Random::Chance(kCreatureShare) ? AnyCreature() : std::nullopt)
            Tap(*creature);
        else if (Random::Chance(plan_ == Plan::Win ? 0.05f : 0.15f))
            PressAnyButton("OpenLeavePopup");
        else if (const auto point = plan_ == Plan::Blunder ? AnyItem() : ChooseTap())
            Tap(*point);
        // A slow game lasts until the creatures come.
        Frames(plan_ == Plan::Win ? Random::Int(10, 70) : Random::Int(0, 15));
    }

    // The chances are nested: each is drawn only when the branches before it were not taken, so a
    // share applies to what they leave over.
    void Romp(const Mood& mood) {
        if (const auto creature = Random::Chance(kCreatureShare) ? AnyCreature() : std::nullopt)
            Tap(*creature);
        else if (const auto clever = Random::Chance(mood.cleverShare) ? ChooseTap() : std::nullopt)
            Tap(*clever);
        else if (Random::Chance(LevelView::TakesInput() ? mood.buttonShare : 0.5f))
            PressAnyButton(thrifty_ && (level_ || Player::ins().playerProperties.live > 0) ? "StoreConfirm" : "");
        else if (Random::Chance(0.9f))
            Tap(AnyPoint());
        else
            Fiddle();
        Frames(Random::Int(0, mood.restFrames));
    }

    static Vec2 AnyPoint() { return Vec2(Screen::Get().size) * Vec2{Random::Float(0, 1), Random::Float(0, 1)}; }

    static std::optional<Vec2> AnyCreature() {
        const auto creatures = LevelView::Creatures();
        return creatures.empty() ? std::nullopt : std::optional(Random::Pick(creatures).point);
    }

    static std::optional<Vec2> AnyItem() {
        const auto field = LevelView::Field();
        return field.empty() ? std::nullopt : std::optional(Random::Pick(field).point);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The check follows the step, once per frame, because the invariants add up
            // Clock::Delta. The hook comes last and is not called for a frame that failed.
            game_.Frame();
            invariants_.Check();
            if (afterFrame_)
                afterFrame_();
        }
    }

    void Tap(Vec2 point) {
        // Press and release arrive within one frame, unlike in Playtest::Tap, which steps a frame
        // between them.
        Input::ReportPointerDown(point);
        Input::ReportPointerUp(point);
        Frames(2);
    }

    void PressAnyButton(std::string_view except) {
        auto buttons = Observe::Buttons();
        std::erase_if(buttons, [&](const auto& each) { return each.button->name == except; });
        // With nothing to press, a frame still passes, so the game can move on.
        if (buttons.empty())
            Frames(1);
        else
            Tap(Random::Pick(buttons).point);
    }

    void Fiddle() {
        static constexpr std::array kTyped{"a", "Ж", "語", "😀", " ", "{}", "\\\""};
        static constexpr std::array kKeys{"Backspace", "Return", "Escape", "W"};
        Input::ReportText(Random::Pick(kTyped));
        Input::ReportKey(Random::Pick(kKeys));
        Input::ReportWheel(Random::Float(-3, 3));
        // One time in twenty, up to two hours go by in a single skip of the clock, with no frames
        // in between.
        if (Random::Chance(0.05f))
            game_.Suspend(Random::Float(0, 7200));

        // The pointer stays down over one to eight random moves, two frames before each, which
        // makes a wild drag.
        Input::ReportPointerDown(AnyPoint());
        for (int moves = Random::Int(1, 8); moves > 0; --moves) {
            Frames(2);
            Input::ReportPointerMove(AnyPoint());
        }
        Input::ReportPointerUp(AnyPoint());
        Frames(1);
    }

    Playtest& game_;
    std::function<void()> afterFrame_;
    Invariants invariants_;
    // Starting from the current level means that a run begun inside one keeps the Romp plan until
    // that level ends.
    Ref<GameManager> level_ = GameManager::Instance();
    // Drawn once per run. When set, Romp leaves "StoreConfirm" alone inside a level or while lives
    // remain, and may press it only once they have run out.
    bool thrifty_ = Random::Chance(0.5f); ///< Otherwise no profile would stay poor for long.
    Plan plan_ = Plan::Romp;
    double strollEnd_ = Clock::Now() + Random::Float(0, kLongestStroll);
};

} // namespace

void RunMonkey(Playtest& game, double seconds, std::function<void()> afterFrame) {
    Monkey monkey(game, std::move(afterFrame));
    // Time is tested between acts, so the last act may run a little past the end. A mood is cut
    // short to fit: with 3 s left, a draw of 5 lasts 3.
    for (const double end = Clock::Now() + seconds; Clock::Now() < end;) {
        const Mood& mood = Random::Pick(kMoods);
        for (const double change = std::min(Clock::Now() + Random::Float(1, 5), end); Clock::Now() < change;)
            monkey.Act(mood);
    }
}
