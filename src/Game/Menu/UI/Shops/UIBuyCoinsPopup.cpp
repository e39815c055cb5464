/*
 * Lists coin packs and bundles at their store prices and grants what has been paid for.
 * `PriceLabels` joins the product tables to the text fields, and the base class uses that list
 * both for prices and for the ids on sale; `CheckPurchase` then looks a paid id up in the same
 * tables. Around this, the popup holds the level's clock and keeps its stars moving.
 */
#include "Game/Menu/UI/Shops/UIBuyCoinsPopup.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Info/UIInfo.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Tessaline/Game/Scenes/GameScene.h"

// Input and the goal outlines are left for the popup underneath to restore.
void UIBuyCoinsPopup::OnEnable() {
    if (const auto level = GameManager::Instance()) {
        SelectionDetection::OnSelectionModeChange.Raise(false);
        level->QuestContainerOutline(false);
    }
    if (const auto clock = TimeManager::Instance()) {
        // Paired with `ResumeTime` in `OnDisable`.
        clock->StopTime();
        clock->HoldWhile(WhileOpen());
    }
    StorePopup::OnEnable();
}

void UIBuyCoinsPopup::OnDisable() {
    StorePopup::OnDisable();
    if (const auto clock = TimeManager::Instance())
        clock->ResumeTime();
}

void UIBuyCoinsPopup::OnStart() {
    StorePopup::OnStart();
    if (const auto sequences = SequenceManager::Instance())
        sequences->StartSpecificSequence("TopBarSorting");
    StartBlinkingAndRotating();
    StartImageAnimationSequence();
}

std::vector<StorePopup::PriceLabel> UIBuyCoinsPopup::PriceLabels() const {
    std::vector<PriceLabel> labels;
    for (std::size_t i = 0; i < kBundles.size(); ++i)
        labels.push_back({kBundles[i].id, this->*kBundleLabels[i]});
    for (std::size_t i = 0; i < kCoinPacks.size(); ++i)
        labels.push_back({kCoinPacks[i].id, this->*kCoinPackLabels[i]});
    return labels;
}

void UIBuyCoinsPopup::CheckPurchase(const std::string& id) {
    // An id in neither table grants nothing; "velloro_coin500" matches the second pack and grants
    // 500 coins.
    if (const auto pack = std::ranges::find(kCoinPacks, id, &CoinPack::id); pack != kCoinPacks.end())
        BuyCoin(pack->coins);
    if (const auto bundle = std::ranges::find(kBundles, id, &Product::id); bundle != kBundles.end())
        BuyCoinBundle(bundle->contents);
}

void UIBuyCoinsPopup::BuyCoinBundle(const Bundle& bundle) {
    GrantWithNotice(bundle);
    // `GrantWithNotice` covers the menu scene; a bundle bought in a level gets its notice from the
    // board here.
    if (const auto board = FindFirst<Tessaline::Game::Scenes::GameScene>())
        board->CheckTokenLevelForInfo();
}

void UIBuyCoinsPopup::CheckTokenLevelForInfo() {
    if (parentScene)
        UIInfo::Show(*parentScene, Term("BoostersAddedInfo"));
}

void UIBuyCoinsPopup::OnCloseButtonPressed() {
    if (IsClosing())
        return;
    sequenceList.End();
    Close();
    // In a level the top bar's sorting is left as it is.
    if (!FindFirst<GameSceneHandler>())
        SequenceManager::Instance()->StartSpecificSequence("TopBarSortingDefault");
}

void UIBuyCoinsPopup::StartBlinkingAndRotating() {
    for (const Ref<Image>& star : starImages) {
        if (!star)
            continue;
        // `star` and the axis are copied, as the lambda outlives this loop. A share of 0.25 turns
        // the star by 90 degrees, and 360 degrees looks like 0, so the endless loop shows no jump.
        const auto spin = [star, turn = rotationAxis](float share) {
            star->object().SetLocalRotation(Euler(turn * share));
        };
        FloatTween(starMotion_, 0, 1, rotationDuration, spin).With(Ease::Linear).Loops(kForever);
        Tasks::Start(starMotion_, Blink(star));
    }
}

void UIBuyCoinsPopup::StopBlinkingAndRotating() { starMotion_.End(); }

// Runs until `starMotion_` ends, once for each star, so the random values keep the stars out of
// step. The fade is not awaited: the interval counts from its start.
Task<> UIBuyCoinsPopup::Blink(Ref<Image> star) {
    for (;;) {
        const float alpha = Random::In(Range{minAlpha, maxAlpha});
        FadeTo(star, alpha, Random::In(Range{minFadeDuration, maxFadeDuration}));
        co_await Wait(Random::In(Range{minBlinkInterval, maxBlinkInterval}));
    }
}
