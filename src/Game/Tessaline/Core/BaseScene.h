#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Tessaline/Core/Popup.h"

class Button;

namespace Tessaline::Core {

/// The base of a scene's root controller. It owns the open popups, each above a panel that blocks the pointer.
class BaseScene : public Component {
public:
    struct OpenEntry {
        Ref<Popup> popup;
        Ref<Image> panel;
        std::string path;
    };

    Ref<Object> canvas;

    /// Opens the template at `popupName` ("Popups/<Name>") and hands its `T` to `onOpened`, which may be null.
    /// A missing template is logged and opens nothing.
    template <class T = Popup>
    void OpenPopup(const std::string& popupName, std::type_identity_t<std::function<void(T&)>> onOpened,
                   bool darkenBackground, bool isSpecialBackround) {
        const auto handOver = [&](Object& popup) {
            if (onOpened)
                onOpened(*popup.Get<T>());
        };
        Open(popupName, handOver, darkenBackground, isSpecialBackround);
    }

    /// Opens it after `seconds` of scaled time, unless the scene has gone by then. It counts as asked for at once.
    void OpenPopupAfter(float seconds, const std::string& popupName, bool darkenBackground, bool isSpecialBackround);

    /// Takes the popup off the stack and fades its panel; `Popup::Close` calls it.
    void ClosePopup(const Popup& popup);
    void CloseCurrentPopup();
    /// In opening order, without those that are closing.
    const std::vector<OpenEntry>& currentPopups() const { return open_; }
    /// By every scene so far, counting those that are still to come.
    static int PopupsAskedFor() { return askedFor_; }

    /// As a phone's back button: presses the topmost popup's `BackButton` or, with no popup open, the scene's, where
    /// a tap could reach it.
    void PressBack();

    static Task<> FadeIn(Ref<Image> image, float time);
    static Task<> FadeOut(Ref<Image> image, float time, std::function<void()> onComplete);

protected:
    void OnEnable() override;

private:
    static bool CouldBeTapped(const Button& button);
    void Open(const std::string& path, const std::function<void(Object&)>& onOpened, bool darken, bool special);

    std::vector<OpenEntry> open_;
    static inline int askedFor_ = 0;
};

} // namespace Tessaline::Core

using Tessaline::Core::BaseScene;
