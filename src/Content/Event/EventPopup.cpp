/*
 * Builds the event screen as a fixed header over a scrolled track. BuildEventPopup attaches
 * UIEvent first, and each Add function then creates its part and stores in it the references and
 * limits to work with. The parts go in from back to front: the track, the shelf and banner that
 * cover its upper end, then the request zone and the time. The reward rows come later, from the
 * template that is handed over at the end.
 */
#include "Content/Event/EventWidgets.h"
#include "Content/Event/RewardRow.h"
#include "Content/Event/RoadTripEvent.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Event/SmoothScrollClamp.h"
#include "Game/Event/UIEvent.h"

namespace {

constexpr float kBannerHeight = 560;
constexpr float kHeaderHeight = 800;
constexpr float kRowGap = 24;
constexpr float kRowPitch = kRewardRowSize.y + kRowGap;
constexpr float kTrackPadding = 44;
// There is one gap fewer than there are rows, hence the subtraction; the padding counts at both
// ends.
constexpr float kTrackLength = kEventStages * kRowPitch - kRowGap + 2 * kTrackPadding;
constexpr float kOverscroll = 40;

/// From the top of the track.
float MiddleOfRow(int stage) { return kTrackPadding + float(stage - 1) * kRowPitch + kRewardRowSize.y / 2; }

void AddRoad(Object& track, UIEvent& popup) {
    constexpr float kRunOut = 600; // Past both ends, for a track that is flung beyond them.
    const auto strip = [](float x, float y, float width, float length) {
        return Box::At(Anchor::Top, x, y, width, length).Pivot(Anchor::Top);
    };
    const Sprite asphalt = Sprites::Plates({{Rgb(0xF3EBDA), 0}, {Rgb(0x4B5380), 0, {9, 0, 9, 0}}});
    Object& road = track.Child("Road", strip(-430, 0, 136, kTrackLength));
    AddImage(road, Box::Fill(0, -kRunOut, 0, -kRunOut), asphalt);
    for (float y = 0; y < kTrackLength; y += kRowPitch / 2)
        AddImage(road, strip(0, -y, 10, 52), Well(kWhite.WithAlpha(0.8f), 5));

    // Starts with no length. As its height grows, the car, anchored to its bottom edge, travels
    // down the road. The gold runs out past the top only, so that none shows beyond the car.
    Object& travelled = road.Child("Travelled", strip(0, 0, 44, 0));
    AddImage(travelled, Box::Fill(0, -kRunOut, 0, 0),
             Sprites::Plates({{ShadesOf(Tone::Gold).bottom, 0}, {ShadesOf(Tone::Gold).top, 0, {9, 0, 9, 0}}}));
    Object& car = AddImage(travelled, Box::At(Anchor::Bottom, 0, 0, 96, 154), "Event/Car").object();
    AddIdleMotion(car, Clip(1.2f).Sway(car, Clip::Channel::Rotation, {0, 0, 2.5f}));
    popup.progressHeightRect = travelled;
}

void AddTrack(Object& root, UIEvent& popup) {
    ScrollView& view = ScrollView::AddTo(root.Child("Track", Box::Fill(0, kHeaderHeight - 2 * kLip, 0, 0)));
    // The view sets no limits of its own, since the SmoothScrollClamp below is given them.
    view.limits = ScrollView::Limits::Unrestricted;
    Object& track = view.content->SetBox(Box::Across(Anchor::Top, 0, kTrackLength).Pivot(Anchor::Top));
    AddRoad(track, popup);
    // The gap has to be the one in kRowPitch, or the rows drift away from the heights worked out
    // below.
    popup.contentRoot = AddColumn(track, Box::At(108, 0, kRewardRowSize.x, kTrackLength), kRowGap).object();

    auto& clamp = track.Add<SmoothScrollClamp>();
    clamp.scrollRect = view;
    // Offsets grow towards the end of the track, so the max fields hold its top and the min fields
    // its end. With a MaxOffset of 2000, the range is 0 to 2000 and the tolerance reaches from -40
    // to 2040.
    clamp.maxPosY = 0;
    clamp.maxTolerance = -kOverscroll;
    clamp.minPosY = view.MaxOffset();
    clamp.minTolerance = clamp.minPosY + kOverscroll;
    clamp.delayDuration = 0.05f;
    clamp.clampDuration = 0.15f;
    popup.smoothScroll = clamp;

    // Stage 0 lies before the first row: its middle comes out one pitch above that of stage 1.
    for (int stage = 0; stage < std::ssize(popup.levelHeightLimits); ++stage) {
        popup.levelHeightLimits[stage] = int(MiddleOfRow(stage));
        // The offset that centres the row: a middle at 1000 in a view 1200 high gives 400. Near
        // the ends this would pass 0 or MaxOffset, hence the clamp, which needs a MaxOffset that
        // is not negative.
        const float centred = MiddleOfRow(stage) - view.object().Size().y / 2;
        popup.scrollHeightLimits[stage] = int(std::clamp(centred, 0.f, view.MaxOffset()));
    }
}

void AddBanner(Object& root, UIEvent& popup) {
    popup.bannerImage =
        AddImage(root, Box::Across(Anchor::Top, 0, kBannerHeight).Pivot(Anchor::Top), Sprites::Plates({}));
    popup.bannerImage->fit = Image::Fit::Cover;
    Object& banner = popup.bannerImage->object();
    Object& van = AddImage(banner, Box::At(Anchor::Bottom, 0, 158, 360, 222), "Event/Van").object();
    AddIdleMotion(
        van,
        Clip(1.6f).Sway(van, Clip::Channel::Position, {0, 3, 0}, 3).Sway(van, Clip::Channel::Rotation, {0, 0, 1}, 2));

    popup.bannerText = AddRibbon(banner, Box::At(Anchor::Top, 0, -110, 720, 144), Tone::Red, "");
    popup.closeButton = AddCloseButton(banner, Anchor::TopRight, -88, -108, BIND(popup, OnCloseButtonPressed));
    auto& info =
        AddButton(banner, Box::At(Anchor::TopLeft, 88, -108, 112, 112), nullptr, BIND(popup, OnInfoButtonPressed));
    AddImage(*info.face, Box::Fill(), "Icons/Info");
}

void AddTime(Object& root, UIEvent& popup) {
    // Centred 4 below the banner's lower edge, with 34 of its 76 above the edge and 42 below, so
    // it has to be added after the banner and the shelf.
    popup.hourText =
        AddCounter(root, Box::At(Anchor::Top, 0, -kBannerHeight - 4, 540, 76), Sprites::Load("Icons/Clock"), "");
    Object& section = *popup.hourText->object().Parent();
    section.Get<Image>()->sprite = Well(kNavy, 38);
    // The hour's text has room for all three.
    popup.minuteText = AddText(section.Child("Minutes").SetActive(false), Box::Fill(), "", {});
    popup.secondText = AddText(section.Child("Seconds").SetActive(false), Box::Fill(), "", {});
    // No rule joins the two states, so the second has to be played by name. It holds full size
    // until 0.5 s and is gone by 0.9.
    section.Add<Animator>().State("Running").State("ScaleToZero",
                                                   Clip(0.9f).Scale(section, {{0.5f, 1}, {0.9f, 0, Ease::InBack}}));
    popup.timeSectionGO = section;
}

void AddRequestZone(Object& root, UIEvent& popup) {
    Object& place = root.Child("RequestPlace", Box::At(Anchor::Top, 0, -kHeaderHeight + 110, 860, 150));
    // What is left once there is nothing to collect.
    AddText(place, Box::Fill(40, 0, 40, kLip), Term("EventOver"), Light(64, Tone::Violet));

    Object& zone = AddImage(place, Box::At(0, 130, 860, 150), CardFace(Tone::Cream, 52)).object();
    zone.Add<Group>();
    zone.Add<Animator>().State("Shown").State("RequestZoneFade", Clip(0.4f).Fade(zone, {{0, 1}, {0.4f, 0}}));
    const StageProgress progress = AddStageProgress(zone);
    popup.eventRequestZoneGO = zone;
    popup.requestObjectImage = progress.target;
    popup.requestCountSlider = progress.slider;
    popup.requestCountText = progress.count;
    popup.nextRewardImages = progress.rewards;

    // Turned off before the emitter is added, so that the burst waits for activation.
    popup.particle = zone.Child("Stars").SetActive(false);
    popup.particle->Add<Particles>(Particles::Settings{
        .sprite = Sprites::Load("Icons/Star"),
        .burst = 24,
        .speed = {300, 800},
        .spread = {260, 10},
        .size = {36, 64},
        .spin = {-240, 240},
    });
}

void BuildEventPopup(Object& root) {
    auto& popup = root.Add<UIEvent>();
    popup.specialAlpha = Backdrop(Rgb(0x4FB0FF), Rgb(0x2358D8));
    AddPopupMotion(root, nullptr);

    AddTrack(root, popup);
    const float shelf = kHeaderHeight - kBannerHeight;
    AddImage(root, Box::Across(Anchor::Top, -kBannerHeight, shelf).Pivot(Anchor::Top), CardFace(Tone::Violet, 0));
    AddBanner(root, popup);
    AddRequestZone(root, popup);
    AddTime(root, popup);
    // The capture creates the Celebration object once, as the popup is built, so the rows share
    // it. Added last, it lies over the other parts.
    popup.rowTemplate = [stage = Ref(root.Child("Celebration"))](Object& row) { BuildRewardRow(row, stage); };
}

} // namespace

void RegisterEventPopup() { Templates::Register("Popups/EventPopup", BuildEventPopup); }
