#pragma once

#include "Engine/Render/Particles.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/LevelData.h"

class ObjectForMatch;

/// A goal card: a 3D copy of the goal object over the number still to collect. It removes itself at zero.
class QuestContainerUI : public Component {
public:
    Ref<Object> spawnPoint;
    Ref<Text> objectCount;
    Ref<Object> velloroIcon;
    Ref<Particles> starParticle;

    float rotationDuration = 1; ///< Seconds.
    float scaleMultiplier = 1.5f;
    float iconScaleUpDuration = 0.3f;     ///< Seconds.
    float iconScaleDownDuration = 0.2f;   ///< Seconds.
    float objectScaleDownDuration = 0.1f; ///< Seconds.
    float parentScaleDuration = 0.5f;     ///< Seconds.
    float finalScaleDownDuration = 0.2f;  ///< Seconds.

    void UpdateUI(const ItemLevelData& objectData, int count);
    /// Takes the display copy's root.
    void SetItemPosition(Object& copy);
    const ItemLevelData& GetQuestItemLevelData() const { return _myQuestData; }
    int Count() const { return currentCount; }
    /// Its count has reached zero, and nothing will keep it from going.
    bool IsClosing() const { return closing_; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    Task<> PlaceCopy();
    Vec3 CopyPosition() const;
    void DecreaseQuestCount(ObjectForMatch& item);
    void IncreaseQuestCount(Ref<ObjectForMatch> item);
    void ChangeCount(int by);
    Task<> CloseCard();
    static bool IsWon();

    Ref<Object> spawnedObject;
    ItemLevelData _myQuestData;
    int currentCount = 0;
    bool isSpawned = false;
    bool closing_ = false;
    Tween scaleTween;
    Tween punch_;
};
