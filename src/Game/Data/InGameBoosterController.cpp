#include "Game/Data/InGameBoosterController.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Profile/Player.h"

namespace {

/// How long the dark panel of a closed popup takes to fade.
constexpr float kPanelFadeTime = 0.2f;

// After a win the profile holds the next level's number already.
bool UnlocksNow(const Powerup& booster) {
    return booster.boosterDataSO->unlockLevel == Player::ins().Level && !GameManager::Instance()->IsWon();
}

bool IsUndo(const Powerup& booster) { return booster.boosterDataSO->name == "InGame_Undo"; }

} // namespace

void InGameBoosterController::OnEnable() {
    Listen(Powerup::OnClickedPowerup, [this](Powerup&) { CloseHand(); });
    Listen(GameManager::OnAllTargetGathered, &InGameBoosterController::CloseHand);
    Listen(SlotManager::OnBlockRequest, &InGameBoosterController::BlockScreen);
}

// The buttons show their locks and counts, but take no press, while the pre-level boosters play.
void InGameBoosterController::OnStart() {
    restingSibling_ = boosterPanel->SiblingIndex();
    for (const auto& booster : boosterList)
        booster->MyStatusUI->InitializeForTutorial(*booster, true, false);
}

Ref<InGameBoosters> InGameBoosterController::GetUnlockedBooster() const {
    Ref<InGameBoosters> last;
    for (const auto& booster : boosterList)
        if (UnlocksNow(*booster))
            last = booster;
    return last;
}

bool InGameBoosterController::CheckForTutorial() {
    const auto unlocked = GetUnlockedBooster();
    const bool due = unlocked && !IsUndo(*unlocked);
    due ? Teach() : ShowPlainly();
    return due;
}

void InGameBoosterController::CheckForTutorialManual() {
    if (const auto unlocked = GetUnlockedBooster(); unlocked && IsUndo(*unlocked))
        Teach();
}

void InGameBoosterController::Teach() {
    for (const auto& booster : boosterList) {
        const bool taught = UnlocksNow(*booster);
        if (taught) {
            InGameBoosters::OnTutorialTime.Raise(booster);
            SetTutorialToken(booster->boosterType);
            PointAt(*booster->MyStatusUI);
        }
        booster->MyStatusUI->InitializeForTutorial(*booster, true, taught);
    }
}

void InGameBoosterController::PointAt(const PowerupStatusUI& button) {
    // Beneath the count badge, so that the ring's pulse does not cross out the free token.
    const Object& badge = *button.counterParent;
    tutorialHand->SetParent(badge.Parent());
    tutorialHand->SetSiblingIndex(badge.SiblingIndex());
    tutorialHand->SetPosition(button.object().Position()).SetActive(true);
}

void InGameBoosterController::ShowPlainly() {
    for (const auto& booster : boosterList)
        booster->MyStatusUI->InitializeForTutorial(*booster, false, false);
}

void InGameBoosterController::SetTutorialToken(TokensType kind) {
    if (kind < TokensType::Magnet || kind > TokensType::Burrow)
        throw std::invalid_argument("Only a powerup of the bar can be taught");
    // A saved count below zero must not swallow the token that the tutorial cannot end without.
    int& count = Player::ins().Tokens.Counter(kind);
    count = std::max(count, 0);
    Player::ins().Tokens.Add(kind, 1);
}

void InGameBoosterController::SetTutorialSibling() { boosterPanel->SetSiblingIndex(int(object().Children().size())); }

void InGameBoosterController::CloseHand() {
    if (!IsTeaching())
        return;
    tutorialHand->SetActive(false);
    ShowPlainly();
    CallAfter(kPanelFadeTime, [this] { boosterPanel->SetSiblingIndex(restingSibling_); });
}

void InGameBoosterController::BlockScreen(int count) { blocker->SetActive(count == SlotManager::kCapacity); }
