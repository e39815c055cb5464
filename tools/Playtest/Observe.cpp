/*
 * Reads buttons, texts and popups off the running game as a player would meet them. Button queries
 * start from the hit areas in the draw list, and PointThatReaches then asks the pointer router
 * whether a tap would land on the button. Texts come from the same draw list, cut to what is on
 * the screen, while popups come from the scenes' own lists. Nothing is kept here between calls.
 */
#include "Playtest/Observe.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/BaseScene.h"

namespace {

Rect WholeScreen() { return {Vec2(0), Screen::Get().size}; }

std::vector<Ref<Button>> ShownButtons() {
    std::vector<Ref<Button>> buttons;
    // Consecutive hit areas of one button count once; only neighbours in the list are compared.
    for (const auto& area : DrawList::Collect().hitAreas)
        if (const auto button = area.item->Get<Button>(); button && (buttons.empty() || buttons.back() != button))
            buttons.push_back(button);
    std::ranges::reverse(buttons);
    return buttons;
}

std::optional<Vec2> PointThatReaches(const Button& button) {
    if (!button.IsLive() || !button.IsReady())
        return std::nullopt;
    const Rect area = Canvas::Of(button.object())->ScreenArea(button.object());
    // The centre comes first, then four points a quarter of the way in from the corners, so a
    // button with its middle covered can still be found. Across a width from 100 to 200 they lie
    // at 150, 125 and 175.
    for (const Vec2 fraction : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
        const Vec2 point = glm::round(area.At(fraction));
        const auto hit = WholeScreen().Contains(point) ? PointerRouter::ObjectAt(point) : nullptr;
        // The hit may be a child, such as a label, so the nearest Pressable above it decides. If
        // that is another button, the tap would go there.
        if (hit && hit->GetAbove<Pressable>().Get() == &button)
            return point;
    }
    return std::nullopt;
}

} // namespace

std::vector<Observe::ReachableButton> Observe::Buttons() {
    std::vector<ReachableButton> reachable;
    for (const auto& button : ShownButtons())
        if (const auto point = PointThatReaches(*button))
            reachable.push_back({button, *point});
    return reachable;
}

std::optional<Observe::ReachableButton> Observe::FindButton(const std::string& name) {
    // A covered button does not end the search: the next one of the same name gets its chance.
    for (const auto& button : ButtonsNamed(name))
        if (const auto point = PointThatReaches(*button))
            return ReachableButton{button, *point};
    return std::nullopt;
}

std::vector<Ref<Button>> Observe::ButtonsNamed(const std::string& name) {
    auto buttons = ShownButtons();
    std::erase_if(buttons, [&](const auto& button) { return button->name != name; });
    return buttons;
}

std::vector<std::string> Observe::Texts() {
    std::vector<std::string> texts;
    for (const auto& [graphic, state, sequence] : DrawList::Collect().graphics) {
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!text || text->GetText().empty())
            continue;
        // A text without a canvas has no screen area to test and is listed as it is; the others
        // need some part inside both their clip and the screen.
        if (!state.canvas ||
            !state.canvas->ScreenArea(text->object()).Intersect(state.clip).Intersect(WholeScreen()).IsEmpty())
            texts.push_back(text->GetText());
    }
    return texts;
}

std::vector<std::string> Observe::Popups() {
    std::vector<std::string> names;
    // "A/B/C" gives "C". A path without a slash stays whole, because npos + 1 wraps round to 0.
    for (const auto& scene : FindAll<BaseScene>())
        for (const auto& entry : scene->currentPopups())
            names.push_back(entry.path.substr(entry.path.rfind('/') + 1));
    return names;
}
