/*
 * Builds a row of the reward track and the celebration that follows a claim. The row holds four
 * stacked looks of its card, all hidden at first and handed to `UIRewardLevelStatus`, with the
 * level, prize and amount shared on top of them. A press goes to that component, and its
 * `onClaimed` event starts the celebration in a separate stage object, outside the row.
 */
#include "Content/Event/RewardRow.h"

#include "Content/Event/EventWidgets.h"
#include "Engine/Render/Particles.h"
#include "Engine/Tween/Motions.h"
#include "Game/Event/UIRewardLevelStatus.h"
#include "Game/Tessaline/Core/SoundManager.h"

namespace {

// Shared by the looks, the pictures and the amount, so that they stay aligned whichever look is
// on.
const Box kPrize = Box::At(Anchor::Left, 160, kLip / 2, 132, 132);
const Box kStatus = Box::At(Anchor::Right, -134, kLip / 2, 220, 104);

void BuildConfetti(Object& root) {
    root.Add<Particles>(Particles::Settings{
        .sprite = Sprites::Load("Menu/Confetti"),
        .colors = {Rgb(0xFF5A5F), Rgb(0xFFD23F), Rgb(0x5BE05A), kWhite, Rgb(0x58B4FF), Rgb(0xFF8FD0)},
        .burst = 70,
        .lifetime = {1.1f, 1.7f},
        .speed = {600, 2000},
        .gravity = {0, -900},
        .drag = 2.2f,
        .size = {26, 48},
        .spin = {-420, 420},
        .fadeFrom = 0.75f,
        .destroyWhenDone = true,
    });
}

/// The prize leaps out of its row to the middle of the screen, shines there and flies off.
void Celebrate(const UIRewardLevelStatus& row, Object& stage) {
    SoundManager::instance->PlaySound("WinStarPop");
    Object& prize = Instantiate(
        [&](Object& root) {
            AddImage(root, Box::Sized(1300, 1300), "Effects/Glow", Rgb(0x5A14E6));
            AddImage(root, Box::Sized(620, 620), "Effects/Glow", Rgb(0xFFC93C));
            AddRays(root, Box::Sized(900, 900), Rgb(0xFFF3B0, 0.8f));
            AddImage(root, Box::Sized(360, 360), PictureOf(row.rewardType));
            AddText(root, Box::At(0, -220, 500, 160), fmt::format("+{}", row.rewardValue), Light(140));
        },
        stage);
    // Starts small at the row's amount area. The move that follows ends at the local origin, which
    // is the middle of the stage because the prize is a child of it.
    prize.SetPosition(row.amountArea->Position()).SetLocalScale(0.3f);
    // `Join` runs beside the `Append` before it, so the prize lives for 0.35 + 0.8 + 0.35 = 1.5
    // seconds and is then destroyed by the last call.
    Sequence(prize)
        .Append(LocalMoveTo(prize, Vec3(0), 0.35f))
        .Join(ScaleTo(prize, 1, 0.35f).With(Ease::OutBack))
        .Call([place = Ref(stage)] {
            // The confetti goes into the stage and not under the prize: it starts at 0.35 seconds
            // and may last 1.7 more, so it outlives the prize and removes itself when done.
            Instantiate(BuildConfetti, place);
            SoundManager::instance->PlaySound("Home-Star-Add");
        })
        .Wait(0.8f)
        .Append(LocalMoveTo(prize, Axis::Y, 800, 0.35f).With(Ease::InBack))
        .Join(ScaleTo(prize, 0, 0.35f).With(Ease::InBack))
        .Call([done = Ref(prize)] { done->Destroy(); });
}

/// The card as it looks in one state.
Object& AddLook(Object& face, Tone card, Tone milestone) {
    Object& look = AddImage(face, Box::Fill(), CardFace(card, 48)).object().SetActive(false);
    // The lip adds 14 to the height, so the face itself is 104 by 104, and the radius of 52 makes
    // it a disc for the level number.
    AddImage(look, Box::At(Anchor::Left, 22, kLip / 4, 104, 104 + kLip), ButtonFace(milestone, 52));
    return look;
}

Object& AddClaimLook(Object& face, Tone card) {
    Object& look = AddLook(face, card, Tone::Green);
    // The amber rays would hardly stand out on a gold card, so that one gets white rays.
    AddRays(look, Box::At(Anchor::Left, kPrize.position.x, kPrize.position.y, 190, 190),
            card == Tone::Gold ? kWhite : Rgb(0xFFB81F));
    Object& plate = AddImage(look, kStatus, ButtonFace(Tone::Green, 38)).object();
    AddText(plate, Box::Fill(18, 4, 18, kLip + 2), Term("Claim"), Light(48, Tone::Green));
    AddIdleMotion(look, Clip(1).Sway(plate, Clip::Channel::Scale, Vec3(0.04f)));
    return look;
}

Animator& AddLock(Object& look) {
    Object& lock = AddImage(look, Box::At(Anchor::Right, kStatus.position.x, kLip / 2, 96, 96), "Icons/Lock").object();
    // Swings to 22, -20 and 12 degrees before it settles at 0, then falls back to "Rest". No
    // trigger leads to "RotateLock", so it has to be played by its state name.
    return lock.Add<Animator>()
        .State("Rest")
        .State("RotateLock", Clip(0.45f).Roll(lock, {{0, 0}, {0.08f, 22}, {0.2f, -20}, {0.32f, 12}, {0.45f, 0}}))
        .WhenFinished("RotateLock", "Rest");
}

} // namespace

void BuildRewardRow(Object& root, Ref<Object> stage) {
    root.SetSize(kRewardRowSize);
    auto& row = root.Add<UIRewardLevelStatus>();
    // The button has no background of its own, because every look brings its own card.
    Object& face = *AddPlainButton(root, Box::Fill(), nullptr, BIND(row, OnClickRewardButton)).face;

    row.statusCurrent = {AddClaimLook(face, Tone::Gold)};
    row.statusAvailable = {AddClaimLook(face, Tone::Cream)};
    Object& locked = AddLook(face, Tone::Cream, Tone::Grey);
    AddImage(locked, kPrize, Well(kSand, 36));
    row.lockImage = AddLock(locked);
    row.statusLock = {locked};
    Object& finished = AddLook(face, Tone::Cream, Tone::Blue);
    // A radius of 66 on the 132 wide prize box turns the well into a disc.
    AddImage(AddImage(finished, kPrize, Well(Rgb(0xD5F2B4), 66)).object(), Box::Fill(18), "Icons/Check");
    AddText(finished, kStatus, Term("Claimed"), {.size = 42, .color = ShadesOf(Tone::Green).lip});
    row.statusFinish = {finished};

    // What all four looks share is added after them, so that it is drawn over whichever card is
    // showing.
    row.levelText = AddText(face, Box::At(Anchor::Left, 22, kLip * 0.75f, 84, 80), "", Light(56));
    row.rewardImagesList = AddRewardPictures(face.Child("Prize", kPrize), Box::Fill(10));
    // Also the spot from which `Celebrate` lets the prize leap out.
    row.amountArea = face.Child("Amount", kPrize);
    row.rewardText =
        AddText(*row.amountArea, Box::At(Anchor::BottomRight, -44, 14, 120, 60), "", Light(50).Aligned(Align::Right));
    row.rewardTypeText = AddText(face, Box::Fill(252, 16, 256, 16 + kLip), "", Ink(46).Aligned(Align::Left));
    // The celebration hangs on the claim event and not on the press itself. `row` is captured as a
    // `Ref` because the local reference ends with this function.
    row.onClaimed.Subscribe(row, [row = Ref(row), stage] { Celebrate(*row, *stage); });
}
