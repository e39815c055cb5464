/*
 * Carries what the timed offers share: the figure's animation, the raised deal on leaving, the
 * grant of a purchase and the end of the sale. `isReturningDiscount` links the exit warning to
 * `CheckPurchase`, which picks the bundle by it.
 */
#include "Game/Menu/UI/Offers/UIOfferPopup.h"

#include "Game/Utility/IAPHelper.h"

void UIOfferPopup::OnStart() {
    StorePopup::OnStart();
    if (Figure())
        PlayFirstAnimation();
    for (const Ref<Object>& badge : dealImages)
        badge->SetActive(false);
    StartImageAnimationSequence();
    // The time left can be seen on the popup; once it is up, the offer is no longer for sale.
    if (const auto offer = Offer())
        offer->onSaleEnded.Subscribe(*this, [this] { EndSale(); });
}

void UIOfferPopup::EndSale() {
    // A checkout opened while the offer was on sale is honoured: the popup grants what it charges, and closes after.
    std::vector<std::string> onSale;
    for (const Deal& deal : deals)
        onSale.emplace_back(deal.id);
    // While one of these deals is being checked out, the method only subscribes itself to the
    // checkout's closing and then runs again from the top.
    if (const auto helper = IAPHelper::Instance(); helper && helper->IsCheckingOut(onSale))
        return helper->onCheckoutClosed.Subscribe(*this, [this] { EndSale(); });
    StopSelling();
    if (!IsClosing())
        Close();
}

void UIOfferPopup::PlayFirstAnimation() {
    Figure()->SetAnimation(firstAnimation, false, {"PlayLoopAnimation", *this, [this] { PlayLoopAnimation(); }});
}

void UIOfferPopup::AnimateImageAlpha(Ref<Image> image, float minAlpha, float maxAlpha, float duration) {
    if (!image)
        return Log::Warning("AnimateImageAlpha için verilen Image null!");
    Log::Info("Alpha animasyonu başlatılıyor: {}, minAlpha: {}, maxAlpha: {}", image->object().name, minAlpha,
              maxAlpha);
    // The fade starts from the current alpha, so this sets the lower end of the pulse.
    image->color.a = minAlpha;
    FadeTo(image, maxAlpha, duration).With(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void UIOfferPopup::HideCloseButtonAndShowExitWarning() {
    if (isBuyed)
        return Close();
    // Set on the first warning and not reset, so the deals stay raised after `Stay`. It also keeps
    // a second warning from starting another endless pulse on the badges.
    if (!std::exchange(isReturningDiscount, true))
        for (const Ref<Object>& badge : dealImages)
            AnimateImageAlpha(badge->SetActive(true).Get<Image>(), 100 / 255.f, 1, 1);
    UpdateExitWarning();
    ShowExitWarning(true);
}

void UIOfferPopup::ShowExitWarning(bool shown) {
    closeButton->SetActive(!shown);
    exitWarning->SetActive(shown);
}

void UIOfferPopup::CheckPurchase(const std::string& productId) {
    const auto deal = std::ranges::find(deals, productId, &Deal::id);
    // An id that is not among this popup's deals grants nothing.
    if (deal != deals.end())
        Give(isReturningDiscount ? deal->raised : deal->contents);
}

void UIOfferPopup::GrantDeal(const Bundle& bundle) {
    // From now on the close button closes the popup without a warning.
    isBuyed = true;
    ShowExitWarning(false);
    GrantWithNotice(bundle);
}
