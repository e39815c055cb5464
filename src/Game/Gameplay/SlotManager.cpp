/*
 * Keeps the ordered list of objects in the bar and decides from its length whether play goes on.
 * An insertion places the object beside its kind at once, but the verdict waits until the objects
 * have settled, which gives a merge time to begin. Removals check the bar again directly.
 * CheckSlotStatus is where the verdict falls: it ends the level, starts the warning blink or gives
 * input back. After an end it does nothing until SendBackLastThreeSlot clears gameEnd.
 */
#include "Game/Gameplay/SlotManager.h"

#include "Engine/Scene/World.h"
#include "Game/Data/InGameBoosterController.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Undo.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TaskModule/PreboosterControlTask.h"

namespace {

constexpr float kCheckDelay = 0.3f;
constexpr float kThrowInterval = 0.12f;
constexpr int kThrownByContinue = 3;

} // namespace

void SlotManager::OnEnable() {
    Listen(ObjectForMatch::OnItemDestroyed, &SlotManager::ItemDestroyedMatchItem);
    // Taken before any warning blink, this is the colour that CheckSlotStatus puts back on the
    // last slot.
    _slotColor = slots.front()->SlotImage().color;
}

void SlotManager::OnDisable() {
    CancelCalls();
    StopRoutines();
}

// Keeps the anchors, and what rests on them, over the bar when the window changes shape.
void SlotManager::OnUpdate() {
    for (const auto& slot : slots)
        slot->Place();
    for (const auto& item : placedObjects) {
        // Objects in flight or merging are skipped, since setting their position here would
        // disturb that motion.
        if (!item->GetMySlotStatus() || item->myData.OnMoveAction || item->myData.OnExplosion)
            continue;
        const Vec3 place = GetPlacementPosition(item->myData.PlacedIndex).Position();
        item->myParent->SetPosition({place.x, item->myParent->Position().y, place.z});
    }
}

bool SlotManager::InsertObjectToSlot(ObjectForMatch& item) {
    const int index = FindSuitableIndex(item.myData.CategoryID);
    if (index < 0)
        return false;
    placedObjects.emplace(placedObjects.begin() + index, item);
    // Input goes off as soon as the last place is taken, so no further tap arrives before the
    // delayed check decides.
    if (Count() == kCapacity)
        SelectionDetection::OnSelectionModeChange.Raise(false);
    CheckForUndoTutorial();
    OnBlockRequest.Raise(Count());
    StartRoutine(DelaySlotCheckSafe());
    return true;
}

int SlotManager::FindSuitableIndex(const std::string& categoryID) const {
    if (Count() >= kCapacity)
        return -1;
    // Searches from the end for the last of the kind. With A B A C in the bar, a new A gets index
    // 3, which makes A B A A C.
    for (int index = Count(); index > 0; --index)
        if (placedObjects[index - 1]->myData.CategoryID == categoryID)
            return index;
    return Count();
}

Task<> SlotManager::DelaySlotCheck() {
    co_await WaitRealTime(kCheckDelay);
    CheckSlotStatus();
}

Task<> SlotManager::DelaySlotCheckSafe() {
    co_await WaitRealTime(kCheckDelay);
    // Waits for the slowest object, as one still in flight could yet complete a run. An empty bar
    // passes at once.
    co_await Until([this] {
        return std::ranges::all_of(placedObjects, [](const auto& item) { return item->GetMySlotStatus(); });
    });
    CheckSlotStatus();
}

void SlotManager::CheckSlotStatus() {
    if (gameEnd)
        return;
    Image& warning = slots.back()->SlotImage();
    // The old blink must end before the colour is reset, or it would go on writing over it.
    KillTweens(warning);
    warning.color = _slotColor;

    if (Count() == kCapacity) {
        // A marked run will soon free its places, so a full bar is not yet lost. Each destroyed
        // object brings the check back through ItemDestroyedMatchItem.
        if (std::ranges::any_of(placedObjects, [](const auto& item) { return item->myData.IsMarkedForExplosion; }))
            return Log::Info("SLOT IS FULL. BUT WAITING FOR EXPLOSION");
        gameEnd = true;
        Log::Info("END OF GAME");
        SelectionDetection::OnSelectionModeChange.Raise(false);
        OnFullSlotGameEnd.Raise();
    } else if (Count() == kCapacity - 1) {
        ColorTo(warning, {1, 0, 0, 1}, 0.5f).Loops(kForever, Loop::Yoyo);
    } else {
        OnBlockRequest.Raise(Count());
        // While pre-level boosters act, the input switch is left to their task, which raises it at
        // the end.
        if (const auto boosters = FindFirst<PreboosterControlTask>(); !boosters || !boosters->isAction)
            SelectionDetection::OnSelectionModeChange.Raise(true);
    }
}

void SlotManager::CheckList() {
    // Merging objects leave first, so that every listener sees the same list.
    std::erase_if(placedObjects, [](const auto& item) { return item->myData.OnExplosion; });
    OnListChanged.Raise();
}

void SlotManager::TakeOut(ObjectForMatch& item) {
    item.StopFollowingBar();
    std::erase(placedObjects, Ref(item));
    CheckList();
    CheckSlotStatus();
}

// The object may already have left the list through CheckList, in which case the erase finds
// nothing and only the check matters.
void SlotManager::ItemDestroyedMatchItem(ObjectForMatch& item) {
    std::erase(placedObjects, Ref(item));
    CheckSlotStatus();
}

void SlotManager::CheckForUndoTutorial() {
    // The flag is touched only when the count is six, and from then on this runs no further,
    // whether or not a tutorial was due.
    if (Count() != kCapacity - 1 || std::exchange(isUndoTutorialShown, true))
        return;
    Log::Info("Slot Has 6 Items Checking...");
    if (const auto undo = FindFirst<UndoPowerup>(); !undo || undo->isUsedFirstTime)
        return;
    Log::Info("Undo Tutorial Haven't Used, Starting Tutorial...");
    FindFirst<InGameBoosterController>()->CheckForTutorialManual();
}

void SlotManager::SendBackLastThreeSlot() {
    std::vector<Ref<ObjectForMatch>> leaving;
    // Takes from the end of the bar: A B C D E loses E, D and C, in that order. A shorter bar
    // gives what it has.
    for (int i = 0; i < kThrownByContinue && !placedObjects.empty(); ++i) {
        leaving.emplace_back(placedObjects.back())->StopFollowingBar();
        placedObjects.pop_back();
    }
    StartRoutine(DelayedThrow(std::move(leaving)));
    gameEnd = false;
    SelectionDetection::OnSelectionModeChange.Raise(true);
    OnBlockRequest.Raise(Count());
}

// The list is taken by value because the routine outlives its caller. An object may be gone after
// a wait, hence the test before each throw.
Task<> SlotManager::DelayedThrow(std::vector<Ref<ObjectForMatch>> items) {
    for (const auto& item : items) {
        co_await Wait(kThrowInterval);
        if (item)
            item->DoSpringJob();
    }
}
