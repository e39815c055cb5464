#pragma once

#include "Game/Menu/UI/Shops/StorePopup.h"

/// The duty-free shop: one paid bundle, and two gifts that each profile can claim once.
class UIDutyFree : public StorePopup {
public:
    static constexpr Product kPaidBundle{
        "velloro_dutyfree", {.coin = 1500, .undo = 4, .magnet = 4, .shuffle = 4, .endlessLifeValue = 7200}};
    /// In the order of their claim marks in the profile.
    static constexpr std::array<Bundle, 2> kGifts{{
        {.undo = 3, .endlessLifeValue = 600},
        {.coin = 50, .magnet = 4, .shuffle = 4},
    }};

    Ref<Text> dutyFreePackagePrice;
    int bundle_2_LockedLevel = 43; ///< The level from which the first gift is offered.
    Ref<Object> bundle_2_LockedButton;
    Ref<Object> bundle_2_FreeButton;
    Ref<Text> bundle_2_FreeButtonText;
    Ref<Text> bundle_3_FreeButtonText;

    Ref<Object> shine;
    float rotationSpeed = 50; ///< Degrees a second.

    Ref<Object> tagObject;
    float maxShakeAmount = 15; ///< Degrees.
    float shakeSpeed = 2;      ///< Radians a second.
    int shakeSteps = 3;
    Range idleIntervalRange{2, 5}; ///< Seconds.

    /// The three points are siblings of the plane.
    Ref<Object> planeTransform;
    Ref<Object> startPoint;
    Ref<Object> targetPoint;
    Ref<Object> returnPoint;
    float moveSpeed = 500;       ///< Canvas units a second.
    float tiltAngle = 15;        ///< The height of the plane's arc.
    float delayBeforeStart = 3;  ///< Seconds.
    float delayBeforeReturn = 1; ///< Seconds.
    float idleTime = 2;          ///< Seconds.

    UIDutyFree() : StorePopup("DutyFree") {}

    /// 0 is the paid bundle; 1 and 2 are the gifts.
    void OnPressItemButton(int id);
    void BuyDutyFreeBundle(const Bundle& bundle) { GrantWithNotice(bundle); }

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<PriceLabel> PriceLabels() const override { return {{kPaidBundle.id, dutyFreePackagePrice}}; }
    void CheckPurchase(const std::string& id) override;
    void ClaimGift(std::size_t gift, Text& claimText);
    static bool CheckSave(std::size_t stringParseOrder);
    static void SetSave(std::size_t stringParseOrder, int value);
    static void ChangeClaimText(Text& claimText, bool claimed);
    Task<> SwingTag();
    Task<> FlyPlane();
    Task<> MoveToPositionCurved(Ref<Object> target, Vec3 targetPosition, float speed);
};
