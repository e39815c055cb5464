/*
 * Offers one bundle for money and two gifts for nothing. The paid one takes the base class's way
 * through the store and comes back in `CheckPurchase`, while a gift is granted on the press itself
 * and then marked in the profile, one digit for each gift. The marks also decide whether a claim
 * button can be pressed. The tag and the plane move in endless routines of their own, each started
 * only if its objects are assigned.
 */
#include "Game/Menu/UI/Shops/UIDutyFree.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Button.h"
#include "Game/Profile/Player.h"

void UIDutyFree::OnStart() {
    StorePopup::OnStart();
    if (tagObject)
        StartRoutine(SwingTag());
    if (planeTransform && startPoint && targetPoint && returnPoint)
        StartRoutine(FlyPlane());

    // With the default of 43, the first gift is locked at level 42 and free at 43.
    const bool locked = Player::ins().Level < bundle_2_LockedLevel;
    bundle_2_LockedButton->SetActive(locked);
    bundle_2_FreeButton->SetActive(!locked);
    ChangeClaimText(*bundle_2_FreeButtonText, CheckSave(0));
    ChangeClaimText(*bundle_3_FreeButtonText, CheckSave(1));
}

void UIDutyFree::OnUpdate() {
    if (shine)
        shine->Rotate(kForward, rotationSpeed * Clock::Delta());
}

// Button ids are one ahead of the gifts' indices, because 0 is the paid bundle.
void UIDutyFree::OnPressItemButton(int id) {
    if (id == 0)
        Buy(kPaidBundle.id);
    else if (id == 1)
        ClaimGift(0, *bundle_2_FreeButtonText);
    else if (id == 2)
        ClaimGift(1, *bundle_3_FreeButtonText);
}

void UIDutyFree::CheckPurchase(const std::string& id) {
    if (id == kPaidBundle.id)
        BuyDutyFreeBundle(kPaidBundle.contents);
}

void UIDutyFree::ClaimGift(std::size_t gift, Text& claimText) {
    // The saved mark, not the button's state, is what keeps a gift from being granted twice.
    if (CheckSave(gift))
        return;
    BuyDutyFreeBundle(kGifts[gift]);
    ChangeClaimText(claimText, true);
    SetSave(gift, 1);
}

bool UIDutyFree::CheckSave(std::size_t stringParseOrder) {
    const std::string& claims = Player::ins().playerProperties.dutyFreeItemSave;
    // A string too short to hold the mark means unclaimed: with "1", the first gift is claimed and
    // the second is not.
    return stringParseOrder < claims.size() && claims[stringParseOrder] >= '1' && claims[stringParseOrder] <= '9';
}

void UIDutyFree::SetSave(std::size_t stringParseOrder, int value) {
    // Written afresh, so that a short or garbled string is put right.
    std::string claims;
    // The old string is read until the loop is done, so the other gift keeps its mark. Claiming
    // the second gift on an empty string gives "01".
    for (std::size_t gift = 0; gift < kGifts.size(); ++gift)
        claims += std::to_string(gift == stringParseOrder ? value : int(CheckSave(gift))).front();
    Player::ins().playerProperties.SetDutyFreeItemSave(claims);
}

void UIDutyFree::ChangeClaimText(Text& claimText, bool claimed) {
    claimText.SetText((claimed ? Term("Claimed") : Term("Free")).Upper());
    claimText.object().GetAbove<Button>()->interactable = !claimed;
}

Task<> UIDutyFree::SwingTag() {
    const Quat tagInitialRotation = tagObject->LocalRotation();
    for (;;) {
        for (int step = 0; step < shakeSteps; ++step) {
            // Each step is one full swing, weaker than the last: 15, 10 and 5 degrees with the
            // defaults.
            const float amplitude = maxShakeAmount * (1 - float(step) / float(shakeSteps));
            for (float phase = 0; phase < 2 * kPi; phase += shakeSpeed * Clock::Delta()) {
                tagObject->SetLocalRotation(tagInitialRotation * Euler(0, 0, amplitude * std::sin(phase)));
                co_await NextFrame();
            }
        }
        // The last frame stops short of a whole swing, so the rest position is set exactly.
        tagObject->SetLocalRotation(tagInitialRotation);
        co_await Wait(Random::In(idleIntervalRange));
    }
}

Task<> UIDutyFree::FlyPlane() {
    planeTransform->SetLocalPosition(startPoint->LocalPosition());
    co_await Wait(delayBeforeStart);
    for (;;) {
        co_await MoveToPositionCurved(planeTransform, targetPoint->LocalPosition(), moveSpeed);
        co_await Wait(delayBeforeReturn);
        // The plane jumps here while it is idle, then flies from the return point to the start.
        planeTransform->SetLocalPosition(returnPoint->LocalPosition());
        co_await MoveToPositionCurved(planeTransform, startPoint->LocalPosition(), moveSpeed);
        co_await Wait(idleTime);
    }
}

Task<> UIDutyFree::MoveToPositionCurved(Ref<Object> target, Vec3 targetPosition, float speed) {
    const Vec3 from = target->LocalPosition();
    const float duration = glm::distance(from, targetPosition) / speed;
    for (float elapsed = 0; elapsed < duration; elapsed += Clock::Delta()) {
        const float share = elapsed / duration;
        // Squaring the share makes a slow start: at half the time the plane is a quarter of the
        // way along, and at the top of its arc, `tiltAngle` above the line. The sine is 0 at both
        // ends, so the arc adds nothing there.
        target->SetLocalPosition(Lerp(from, targetPosition, share * share) + kUp * std::sin(share * kPi) * tiltAngle);
        co_await NextFrame();
    }
    target->SetLocalPosition(targetPosition);
}
