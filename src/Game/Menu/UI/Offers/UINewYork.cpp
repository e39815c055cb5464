/*
 * Shows the New York popup's raised amounts, pulsing lights and time left, while the base class
 * does the selling. The time is not counted here but copied from the menu item whenever that
 * raises `onTimeShown`.
 */
#include "Game/Menu/UI/Offers/UINewYork.h"

#include "Engine/Scene/World.h"
#include "Game/Utility/Captions.h"

void UINewYork::OnStart() {
    UIOfferPopup::OnStart();
    uINewyorkMenuItem = FindFirst<UINewyorkMenuItem>();
    CallAfter(2, [this] { InvokeImageAlpha(); });
    // With a clock of its own, it would lag the button's by up to a refresh.
    UpdateTimeText();
    uINewyorkMenuItem->onTimeShown.Subscribe(*this, [this] { UpdateTimeText(); });
}

void UINewYork::UpdateExitWarning() {
    coinText->SetText(std::to_string(kDeal.raised.coin));
    undoText->SetText(CountCaption(kDeal.raised.undo));
    magnetText->SetText(CountCaption(kDeal.raised.magnet));
    shuffleText->SetText(CountCaption(kDeal.raised.shuffle));
}

void UINewYork::InvokeImageAlpha() {
    AnimateImageAlpha(light1, 100 / 255.f, 1, 1);
    AnimateImageAlpha(light2, 90 / 255.f, 1, 1);
}

void UINewYork::UpdateTimeText() { timeLeftText->SetText(uINewyorkMenuItem->activeTimeText()); }

Ref<UIOfferMenuItem> UINewYork::Offer() const { return FindFirst<UINewyorkMenuItem>(); }

void UINewYork::EndSale() {
    // The menu item resets its text before it raises `onSaleEnded`, so the popup shows zero at
    // once, even if a checkout delays its closing.
    UpdateTimeText();
    UIOfferPopup::EndSale();
}
