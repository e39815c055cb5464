#pragma once

#include "Game/Gameplay/Slot.h"
#include "Game/Gameplay/TimeDataSO.h"
#include "Game/Utility/Singleton.h"

class ObjectForMatch;

/// The bar: which objects are in it, where a new one goes, and when it is fatally full.
class SlotManager : public Orvenne::Singleton<SlotManager> {
public:
    static constexpr int kCapacity = 7;

    static inline Event<> OnFullSlotGameEnd;
    /// With the number of objects; listeners block their input exactly when that is `kCapacity`.
    static inline Event<int> OnBlockRequest;
    Event<> OnListChanged;

    TimeDataSO timeData;
    std::vector<Ref<Slot>> slots;
    /// In bar order, those still in flight included.
    std::vector<Ref<ObjectForMatch>> placedObjects;

    int Count() const { return int(placedObjects.size()); }
    /// False when there is no place.
    bool InsertObjectToSlot(ObjectForMatch& item);
    /// After the last of its kind, or else at the end; -1 when the bar is full.
    int FindSuitableIndex(const std::string& categoryID) const;
    void CheckSlotStatus();
    /// Lets the objects find their places.
    void CheckList();
    /// Takes an object out of the bar, for good or back to the field: the others close up and the bar is checked
    /// again at once.
    void TakeOut(ObjectForMatch& item);
    /// The paid continue.
    void SendBackLastThreeSlot();
    Task<> DelaySlotCheck();

    Slot& GetPlacementSlot(int index) const { return *slots.at(index); }
    Object& GetPlacementPosition(int index) const { return *GetPlacementSlot(index).placementPosition; }
    Vec3 GetExplosionPosition(int index) const { return GetPlacementSlot(index).explodePoint(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ItemDestroyedMatchItem(ObjectForMatch& item);
    void CheckForUndoTutorial();
    Task<> DelaySlotCheckSafe();
    Task<> DelayedThrow(std::vector<Ref<ObjectForMatch>> items);

    Color _slotColor;
    bool isUndoTutorialShown = false;
    bool gameEnd = false;
};
