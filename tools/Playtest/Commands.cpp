/*
 * Turns one line of text into calls on a Playtest and a JSON answer. RunCommand wraps the line in
 * Arguments, and Dispatch takes the first word as the command and reads what that command needs
 * from the same stream, in order. The answer starts out as ok, and `state` and `autoplay` add
 * fields to it. A standard exception thrown on the way becomes the answer's error, so one bad line
 * does not end the session.
 */
#include "Playtest/Commands.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Playtest/Autoplay.h"
#include "Playtest/LevelView.h"
#include "Playtest/Monkey.h"
#include "Playtest/Observe.h"

#include <sstream>

namespace {

class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    std::string Word() { return Next<std::string>("a word"); }
    // The braces matter: they fix the evaluation from left to right, so x is read before y. As
    // plain function arguments the two reads could happen in either order.
    Vec2 Point() { return Vec2{Next<float>("a number"), Next<float>("a number")}; }

    double Seconds() {
        const auto seconds = Next<double>("a number of seconds");
        if (seconds < 0 || seconds > 1e9)
            throw std::runtime_error("The number of seconds is out of range");
        return seconds;
    }

    // Skips blanks first, so trailing spaces after the last word still count as the end.
    bool AtEnd() { return (stream_ >> std::ws).eof(); }

    // Leading blanks go but inner ones stay, so a file name or typed text may contain spaces.
    std::string Rest() {
        std::string rest;
        if (!std::getline(stream_ >> std::ws, rest))
            throw std::runtime_error("Expected some text");
        return rest;
    }

private:
    template <class T> T Next(const char* expected) {
        T value{};
        if (!(stream_ >> value))
            throw std::runtime_error(std::string("Expected ") + expected);
        return value;
    }

    std::istringstream stream_;
};

void WaitFor(Playtest& game, const std::string& kind, const std::string& name) {
    const std::map<std::string, std::function<bool()>> conditions{
        {"scene", [&] { return Scenes::Current() == name; }},
        {"popup", [&] { return std::ranges::count(Observe::Popups(), name) > 0; }},
        {"button", [&] { return Observe::FindButton(name).has_value(); }},
    };
    // Checked before any frame runs, so a mistyped kind fails at once with a message that lists
    // the choices.
    if (!conditions.contains(kind))
        throw std::runtime_error("Expected scene, popup or button");
    game.WaitUntil(kind + " " + name, conditions.at(kind));
}

void DescribeState(Json& answer) {
    answer["scene"] = Scenes::Current();
    answer["popups"] = Observe::Popups();
    answer["texts"] = Observe::Texts();
    Json buttons = Json::array();
    for (const auto& [button, point] : Observe::Buttons())
        buttons.push_back({{"name", button->name}, {"x", int(point.x)}, {"y", int(point.y)}});
    answer["buttons"] = buttons;
    const auto saved = Files::Read(Files::DataPath("saveData.json"));
    // With exceptions off, text that cannot be parsed gives a discarded value, which is no object;
    // the profile is then null and the rest of the state is still reported.
    const Json profile = Json::parse(saved.value_or(""), nullptr, false);
    answer["profile"] = profile.is_object() ? profile : Json();
    answer["level"] = LevelView::Describe();
}

void Dispatch(Playtest& game, Arguments arguments, Json& answer) {
    const std::string command = arguments.Word();
    if (command == "wait") {
        game.Wait(arguments.Seconds());
    } else if (command == "suspend") {
        game.Suspend(arguments.Seconds());
    } else if (command == "away") {
        game.Away(arguments.Seconds());
    } else if (command == "until") {
        // Read into a local first, because the order in which two calls in one argument list run
        // is unspecified. `drag` does the same with its starting point.
        const std::string kind = arguments.Word();
        WaitFor(game, kind, arguments.Word());
    } else if (command == "tap") {
        game.Tap(arguments.Point());
    } else if (command == "drag") {
        const Vec2 from = arguments.Point();
        game.Drag(from, arguments.Point());
    } else if (command == "type") {
        Input::ReportText(arguments.Rest());
        game.Frame();
    } else if (command == "key") {
        Input::ReportKey(arguments.Rest());
        game.Frame();
    } else if (command == "press") {
        game.Press(arguments.Word());
    } else if (command == "autoplay") {
        // The number is optional: "autoplay 90" passes 90 on, a bare "autoplay" passes none.
        answer["won"] = arguments.AtEnd() ? Autoplay(game) : Autoplay(game, arguments.Seconds());
    } else if (command == "monkey") {
        RunMonkey(game, arguments.Seconds());
    } else if (command == "shot") {
        game.Shot(arguments.Rest());
    } else if (command == "state") {
        DescribeState(answer);
    } else if (command == "quit") {
        game.Quit();
    } else {
        throw std::runtime_error("Unknown command '" + command + "'");
    }
}

} // namespace

Json RunCommand(Playtest& game, const std::string& line) {
    // The answer lives inside the try block, so fields that a command had filled in before it
    // threw are dropped.
    try {
        Json answer{{"ok", true}};
        Dispatch(game, Arguments(line), answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}
