#include "Game/Tessaline/Core/BaseScene.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Tessaline/Core/BackButton.h"

namespace {

constexpr float kPanelFadeTime = 0.2f;
constexpr float kDarkenedAlpha = 0.859375f;
constexpr float kSpecialAlpha = 255;

Task<> Fade(Ref<Image> image, float target, float time) {
    const float start = image->color.a;
    for (float t = 0; t < 1 && image; t += Clock::Delta() / time) {
        image->color.a = Lerp(start, target, t);
        co_await NextFrame();
    }
    // Or one long frame, such as the one in which a popup is first drawn, would leave it half done.
    if (image)
        image->color.a = target;
}

} // namespace

void BaseScene::Open(const std::string& path, const std::function<void(Object&)>& onOpened, bool darken, bool special) {
    const Template recipe = Templates::Find(path);
    if (!recipe)
        return Log::Error("There is no popup at '{}'", path);

    Object& root = Instantiate(recipe, canvas);
    const Ref<Popup> popup = root.Get<Popup>();
    if (!popup) {
        root.Destroy();
        return Log::Error("The template at '{}' is not a popup", path);
    }
    popup->parentScene = this;

    auto& panel = canvas->Child("Panel", Box::Fill()).Add<Image>();
    panel.object().SetSiblingIndex(root.SiblingIndex());
    panel.catchesPointer = true;
    panel.fit = Image::Fit::Cover;
    panel.color = darken ? kBlack.WithAlpha(0) : kWhite.WithAlpha(special ? kSpecialAlpha : 0);
    if (special)
        panel.sprite = popup->specialAlpha;
    if (darken)
        Tasks::Start(panel.WhileEnabled(), FadeIn(panel, kPanelFadeTime));

    ++askedFor_;
    // Listed first, so that a popup which `onOpened` opens or closes finds the stack in order.
    open_.push_back({popup, panel, path});
    onOpened(root);
}

void BaseScene::OpenPopupAfter(float seconds, const std::string& popupName, bool darkenBackground,
                               bool isSpecialBackround) {
    ++askedFor_;
    CallAfter(seconds, [=, this] { OpenPopup(popupName, nullptr, darkenBackground, isSpecialBackround); });
}

void BaseScene::ClosePopup(const Popup& popup) {
    const auto entry = std::ranges::find(open_, &popup, [](const OpenEntry& each) { return each.popup.Get(); });
    if (entry == open_.end())
        return;
    const Ref<Image> panel = entry->panel;
    open_.erase(entry);
    if (panel)
        StartTask(FadeOut(panel, kPanelFadeTime, [panel] { panel->object().Destroy(); }));
}

void BaseScene::OnEnable() {
    Listen(Input::OnKey, [this](const std::string& key) {
        // A field being typed in takes the key for itself.
        if (key == "Escape" && std::ranges::none_of(FindAll<TextInput>(), &TextInput::HasFocus))
            PressBack();
    });
}

/// Nothing covers it, such as a guide's shade over all but what it shows.
bool BaseScene::CouldBeTapped(const Button& button) {
    const Ref<Canvas> canvas = Canvas::Of(button.object());
    const Ref<Object> under = canvas ? PointerRouter::ObjectAt(canvas->ToScreen(button.object().Position())) : nullptr;
    return under && under->GetAbove<Button>().Get() == &button;
}

void BaseScene::PressBack() {
    const Ref<Popup> top = open_.empty() ? nullptr : open_.back().popup;
    if (!open_.empty() && !top)
        return;
    // With none open, a popup that is still fading out is no longer there to be closed.
    for (const Ref<BackButton>& mark : (top ? top->object() : *canvas).GetAllBelow<BackButton>()) {
        const Object& object = mark->object();
        const Ref<Button> button = object.Get<Button>();
        if (button && object.IsActive() && button->IsReady() && (top || !object.GetAbove<Popup>()) &&
            CouldBeTapped(*button))
            return button->OnClick();
    }
}

void BaseScene::CloseCurrentPopup() {
    if (const Ref<Popup> top = open_.empty() ? nullptr : open_.back().popup)
        top->Close();
}

Task<> BaseScene::FadeIn(Ref<Image> image, float time) { return Fade(image, kDarkenedAlpha, time); }

Task<> BaseScene::FadeOut(Ref<Image> image, float time, std::function<void()> onComplete) {
    co_await Fade(image, 0, time);
    if (onComplete)
        onComplete();
}
