#include "Playtest/Monkey.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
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

constexpr std::array<Mood, 6> kMoods{{
    {0, 0, 0.03f},
    {0, 1, 0},
    {6, 0.7f, 0.1f},
    {20, 0.9f, 0.3f},
    {4, 0, 0.8f},
    {90, 0.3f, 0.5f},
}};

constexpr float kCreatureShare = 0.1f;

class Monkey {
public:
    explicit Monkey(Playtest& game) : game_(game) {}

    void Act(const Mood& mood) {
        if (const auto creature = Random::Chance(kCreatureShare) ? AnyCreature() : std::nullopt)
            Tap(*creature);
        else if (const auto clever = Random::Chance(mood.cleverShare) ? ChooseTap() : std::nullopt)
            Tap(*clever);
        else if (Random::Chance(LevelView::TakesInput() ? mood.buttonShare : 0.5f))
            PressAnyButton();
        else if (Random::Chance(0.9f))
            Tap(AnyPoint());
        else
            Fiddle();
        Frames(Random::Int(0, mood.restFrames));
    }

private:
    static Vec2 AnyPoint() { return Vec2(Screen::Get().size) * Vec2{Random::Float(0, 1), Random::Float(0, 1)}; }

    static std::optional<Vec2> AnyCreature() {
        const auto creatures = LevelView::Creatures();
        return creatures.empty() ? std::nullopt : std::optional(Random::Pick(creatures).point);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game_.Frame();
            invariants_.Check();
        }
    }

    void Tap(Vec2 point) {
        Input::ReportPointerDown(point);
        Input::ReportPointerUp(point);
        Frames(2);
    }

    void PressAnyButton() {
        if (const auto buttons = Observe::Buttons(); buttons.empty())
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
        if (Random::Chance(0.05f))
            game_.Suspend(Random::Float(0, 7200));

        Input::ReportPointerDown(AnyPoint());
        for (int moves = Random::Int(1, 8); moves > 0; --moves) {
            Frames(2);
            Input::ReportPointerMove(AnyPoint());
        }
        Input::ReportPointerUp(AnyPoint());
        Frames(1);
    }

    Playtest& game_;
    Invariants invariants_;
};

} // namespace

void RunMonkey(Playtest& game, double seconds) {
    Monkey monkey(game);
    for (const double end = Clock::Now() + seconds; Clock::Now() < end;) {
        const Mood& mood = Random::Pick(kMoods);
        for (const double change = std::min(Clock::Now() + Random::Float(1, 5), end); Clock::Now() < change;)
            monkey.Act(mood);
    }
}
