/*
 * Inspects the running game once a frame and throws a description of what is wrong. Rules that
 * must hold at the moment they are looked at go straight to Require; states that are fine for a
 * while go through a Patience, which adds up their time and fails at its limit. Those times and
 * the mark last seen live in the Invariants object, so the same object has to be used from frame
 * to frame.
 */
#include "Playtest/Invariants.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/RunLength.h"
#include "Game/Gameplay/ScreenResizeHandler3D.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Playtest/LevelView.h"
#include "Playtest/Observe.h"

namespace {

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(
            fmt::format("{} (in {}, {:.2f} s after launch)", complaint, Scenes::Current(), Clock::RealNow()));
}

bool GoalsCanBeMet() {
    // A copy, so that counting down leaves the game's own goals alone. A goal of 6 with 5 unplaced
    // objects ends at 1 and cannot be met; with 7 it ends at -1, which is fine.
    auto missing = GameManager::Instance()->questDictionary;
    for (const auto& item : FindAll<ObjectForMatch>())
        if (const auto goal = missing.find(item->myData.CategoryID);
            goal != missing.end() && item->myData.PlacedIndex < 0)
            --goal->second;
    return std::ranges::all_of(missing, [](const auto& goal) { return goal.second <= 0; });
}

} // namespace

// One call with `stillSo` false starts the wait over. A call with `stillSo` true and 0 seconds
// holds it where it is, which the callers use to pause a wait.
void Invariants::Patience::Observe(bool stillSo, double seconds) {
    waited = stillSo ? waited + seconds : 0;
    Require(waited < limit, complaint);
}

void Invariants::Check() {
    const bool inLevel = LevelView::IsInLevel();
    input_.Observe(inLevel && !LevelView::TakesInput() && Observe::Popups().empty(), Clock::Delta());
    // Looking for buttons is slow, and a dead end lasts.
    constexpr int kFramesBetweenLooks = 30;
    // Each look stands for the 30 frames since the last one. At 1/60 s a frame that is 0.5 s, so a
    // limit of 30 s is reached after about 60 bad looks in a row.
    if (Clock::Frame() % kFramesBetweenLooks == 0)
        CheckForDeadEnds(Clock::Delta() * kFramesBetweenLooks);
    if (inLevel) {
        CheckBar();
        CheckField();
    }
}

void Invariants::CheckForDeadEnds(double seconds) {
    const auto buttons = Observe::Buttons();
    const bool covered = !Observe::Popups().empty();
    way_.Observe(buttons.empty(), seconds);
    const auto isPlay = [](const auto& each) { return each.button->name == "OnPlayButtonPressed"; };
    // A popup only pauses this wait, while leaving the menu or seeing the play button resets it.
    play_.Observe(Scenes::Current() == "MenuScene" && std::ranges::none_of(buttons, isPlay), covered ? 0 : seconds);

    const bool inLevel = LevelView::IsInLevel();
    // The clock and the goals are judged by time in which the player could act; popups and moments
    // without input add nothing to either wait.
    const bool playing = !covered && LevelView::TakesInput();
    clock_.Observe(inLevel && !TimeManager::Instance()->_timeCounter->IsCounting(), playing ? seconds : 0);
    goals_.Observe(inLevel && !GoalsCanBeMet(), playing ? seconds : 0);
    // Here the popup is part of the condition, so its appearance resets the wait instead of
    // pausing it.
    win_.Observe(inLevel && GameManager::Instance()->IsWon() && !covered, seconds);
}

void Invariants::CheckBar() {
    const SlotManager& bar = *SlotManager::Instance();
    Require(bar.Count() <= SlotManager::kCapacity, "The bar holds more than seven");
    Ref<ObjectForMatch> firstMarked;
    for (int i = 0, run = 0; i < bar.Count(); ++i) {
        const ObjectForMatch& item = *bar.placedObjects[i];
        const ItemObjectData& data = item.myData;
        // An object reports a single index, so one that stands at both 2 and 5 fails at one of
        // these places at least.
        Require(item.GetMyCurrentIndex() == i, "An object is in the bar twice");
        // Objects on the move or exploding are rightly away from their slot, so they are left out.
        if (item.GetMySlotStatus() && !data.OnMoveAction && !data.OnExplosion) {
            const Vec3 offset = item.myParent->Position() - bar.GetPlacementPosition(i).Position();
            Require(data.PlacedIndex == i && glm::length(offset) < 0.2f, "An object rests outside its slot");
        }
        const bool continues = i > 0 && bar.placedObjects[i - 1]->myData.CategoryID == data.CategoryID;
        // Unmarked objects of categories A, A, B count 1, 2, 1. A marked one sets the count to 0,
        // so a run that is already due to merge raises no complaint here.
        run = data.IsMarkedForExplosion ? 0 : continues ? run + 1 : 1;
        Require(run < kRunLength, "A run stands side by side and will not merge");
        if (data.IsMarkedForExplosion && !firstMarked)
            firstMarked = bar.placedObjects[i];
    }
    // The exchange stores this frame's first marked object and returns the last frame's. The wait
    // grows only while both are the same object, so runs that merge one after another each get
    // their own five seconds.
    merge_.Observe(std::exchange(firstMarked_, firstMarked) == firstMarked && firstMarked, Clock::Delta());
}

void Invariants::CheckField() {
    const ScreenResizeHandler3D& walls = *ScreenResizeHandler3D::Instance();
    const auto face = [](const Ref<Object>& wall) { return wall->Get<Collider>()->WorldBounds(); };
    // An object may be pressed into a wall for a moment, but no further than this.
    constexpr float kGive = 0.6f;
    // The box spans the walls' inner faces: the left wall's largest x, the right wall's smallest,
    // and likewise in z. kGive widens it on all sides, so height may run from -0.6 to 30.6.
    const Vec3 min = Vec3(face(walls.leftCollider).Max().x, 0, face(walls.backCollider).Max().z) - kGive;
    const Vec3 max = Vec3(face(walls.rightCollider).Min().x, 30, face(walls.frontCollider).Min().z) + kGive;
    // Clamping changes a position exactly when it lies outside the box on some axis, so a
    // difference means the object got out.
    for (const auto& item : FindAll<ObjectForMatch>())
        if (const Vec3 at = item->myParent->Position();
            item->object().layer == Layer::Field && item->IsFree() && at != glm::clamp(at, min, max))
            Require(false,
                    fmt::format("{} has left the field at ({}, {}, {})", item->myParent->name, at.x, at.y, at.z));
}
