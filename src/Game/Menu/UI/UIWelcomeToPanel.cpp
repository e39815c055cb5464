/*
 * Fills the banner from the current road's end city, so that road must be set before `Initialize`,
 * and then sets the flag waving without end.
 */
#include "Game/Menu/UI/UIWelcomeToPanel.h"

#include "Engine/Tween/Motions.h"
#include "Engine/Ui/Image.h"
#include "Game/Menu/Road/RoadManager.h"

void UIWelcomeToPanel::Initialize() {
    const CityPrefab& location = RoadManager::Instance()->currentRoadData.endCityPrefab;
    locationText->SetText(Term(location.cityName));
    flagRect->Get<Image>()->sprite = location.flag;
    StartWaving();
}

void UIWelcomeToPanel::StartWaving() {
    // With the default values the flag drifts 30 units in 1 second and back in the next, while its
    // height grows by 0.1 and shrinks again within each second.
    LocalMoveTo(flagRect, Axis::X, flagRect->AnchoredPosition().x + waveIntensity, waveDuration)
        .With(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
    ScaleTo(flagRect, Axis::Y, flagRect->LocalScale().y + scaleIntensity, waveDuration / 2)
        .With(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
}
