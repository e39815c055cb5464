/*
 * Starts the pictures' wiggles in turn from one endless round. Both the round and the single
 * wiggles are tied to `sequenceList`.
 */
#include "Game/Menu/UI/Shops/PictureWiggle.h"

#include "Engine/Tween/Motions.h"
#include "Engine/Ui/Shine.h"

void PictureWiggle::StartImageAnimationSequence() {
    if (images.empty())
        return Log::Warning("Image listesi boş! Animasyon başlatılamıyor.");
    const Sequence round(sequenceList);
    for (const Ref<Object>& image : images)
        round.Call([this, image] { AnimateImage(image); }).Wait(delayBetweenImages);
    round.Loops(kForever);
}

void PictureWiggle::AnimateImage(Ref<Object> element) {
    if (!element)
        return Log::Warning("Animasyona verilen dikdörtgen null!");
    // Holds the shine by value, because the completion callback runs after this method has
    // returned.
    const auto switchShine = [shine = element->Get<Shine>()](bool on) {
        if (shine)
            shine->SetEnabled(on);
    };
    const auto turn = [&](float degrees) {
        return LocalRotateTo(element, Euler(0, 0, degrees), animationDuration).With(Ease::InOutSine);
    };
    switchShine(true);
    Sequence(sequenceList)
        .Append(turn(rotationAmount))
        .Append(turn(-rotationAmount))
        .Append(turn(0))
        .Join(ScaleTo(element, 1 + scaleAmount, animationDuration).With(Ease::InOutSine).Loops(2, Loop::Yoyo))
        .OnComplete(sequenceList, [switchShine] { switchShine(false); });
}
