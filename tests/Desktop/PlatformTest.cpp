/*
 * Checks where the desktop layer meets the system: the picture's shape in a window, SDL's input
 * events, SDL_mixer's voices and the default folders. Input is fed in as hand-made events and read
 * back through the engine, while sound is started through the engine and read back from the mixer.
 * The folder test changes the process's environment and puts it back.
 */
#include "Desktop/Folders.h"
#include "Desktop/InputEvents.h"
#include "Desktop/MixerOutput.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/Services.h"
#include "Engine/Storage/Assets.h"
#include "Support/Fixtures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct PlatformTest : EngineTest {
    static void OpenAudio() {
        // The dummy driver needs no sound hardware, and the override priority beats an environment
        // variable. The hint has to be set before the mixer opens a device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Services::Provide<AudioOutput, MixerOutput>();
    }

    // Looped, so that a short sound cannot end before the test looks at it.
    static AudioSource& Loop(const std::string& path) {
        auto& source = NewObject("Source").Add<AudioSource>();
        source.clip = LoadAudioClip(path);
        source.loop = true;
        source.Play();
        return source;
    }
};

} // namespace

// 1920x1080 is narrowed to 3:4, 300x1000 is shortened to 3:7, and an empty surface still gives one
// pixel.
TEST_F(PlatformTest, PictureKeepsBetweenTheTallestAndWidestShapes) {
    for (const auto& [surface, picture] : {std::pair{Pixels(540, 960), Pixels(540, 960)},
                                           {{1920, 1080}, {810, 1080}},
                                           {{300, 1000}, {300, 700}},
                                           {{0, 0}, {1, 1}}})
        EXPECT_EQ((Viewport{surface, surface}.PictureSize()), picture);
}

TEST_F(PlatformTest, OnlyThePrimaryButtonOverThePicturePressesAndATouchCountsOnce) {
    // Two surface pixels to a window unit. The picture is 600 pixels wide, which leaves 200
    // pixels, or 100 units, on each side, so a click at 99 misses it. The finger at 0.22 * 1000 =
    // 220 and the mouse at 110 both land on x = 20; the latter is the same touch told again as a
    // mouse.
    const Viewport dense{.window = {500, 400}, .surface = {1000, 800}};
    const auto click = [&](Uint32 device, Uint8 button, int x) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            ReportInput({.button = {.type = type, .which = device, .button = button, .x = x, .y = 50}}, dense);
    };
    click(0, SDL_BUTTON_RIGHT, 250);
    click(0, SDL_BUTTON_LEFT, 99);
    ReportInput({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.22f, .y = 0.125f}}, dense);
    click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 110);

    std::vector<Vec2> presses;
    for (int i = 0; i < 8; ++i, Frames())
        if (Input::PointerPressed())
            presses.push_back(Input::PointerPosition());
    EXPECT_THAT(presses, testing::ElementsAre(Vec2(20, 100)));
}

TEST_F(PlatformTest, EverySoundHasAScoreAndPlays) {
    OpenAudio();
    // Without this an empty folder would pass, as the loops would have nothing to check.
    ASSERT_FALSE(Assets::List("Scores", "").empty());
    for (const std::string& group : Assets::List("Scores", "")) {
        const auto names = Assets::List("Sounds/" + group, ".ogg");
        EXPECT_EQ(names, Assets::List("Scores/" + group, ".score"));
        for (const std::string& name : names) {
            AudioSource& source = Loop(fmt::format("{}/{}", group, name));
            EXPECT_EQ(group == "Music" ? Mix_PlayingMusic() : Mix_Playing(-1), 1) << name;
            source.Stop();
        }
    }
}

TEST_F(PlatformTest, SourceControlsItsOwnVoiceAndNotTheOneThatTookItsPlace) {
    OpenAudio();
    AudioSource& replacedTune = Loop("Music/Home");
    AudioSource& tune = Loop("Music/Menu");
    AudioSource& ended = Loop("Effects/Button");
    // The mixer plays one music at a time, so the second tune has replaced the first; halting the
    // channels frees channel 0 for the clock. The two stops below must leave both successors
    // playing.
    Mix_HaltChannel(-1);
    AudioSource& clock = Loop("Loops/ClockTick");
    replacedTune.Stop();
    ended.Stop();
    tune.volume = 0.5f;
    clock.mute = true;
    Frames();
    EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

TEST_F(PlatformTest, TheDefaultFoldersAreInTheHomeFolderWhateverTheEnvironmentLacks) {
    struct Case {
        const char* home;
        const char* dataHome;
        Files::Path expected; ///< Relative to the home folder of the user database.
    };
    const Files::Path home = getpwuid(getuid())->pw_dir; // NOLINT(concurrency-mt-unsafe): one thread
    const auto setOrUnset = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name); // NOLINT(concurrency-mt-unsafe)
    };
    // Copied, since setenv may invalidate what getenv returned. An unset variable is kept as empty
    // and unset again at the end.
    const std::string kept[] = {std::getenv("HOME") ?: "", std::getenv("XDG_DATA_HOME") ?: ""};
    for (const auto& [given, dataHome, expected] : {Case{nullptr, nullptr, home / ".local/share/velloro"},
                                                    {"", "", home / ".local/share/velloro"},
                                                    {"relative", "relative", home / ".local/share/velloro"},
                                                    {"/h", nullptr, "/h/.local/share/velloro"},
                                                    {"/h", "/d", "/d/velloro"}}) {
        SCOPED_TRACE(given ? given : "unset");
        setOrUnset("HOME", given);
        setOrUnset("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(DefaultDataFolder(), expected);
        EXPECT_EQ(DefaultStoreFolder(), expected.parent_path() / "velloro-store");
    }
    // The environment belongs to the whole process, so the last case would otherwise reach later
    // tests.
    setOrUnset("HOME", kept[0].empty() ? nullptr : kept[0].c_str());
    setOrUnset("XDG_DATA_HOME", kept[1].empty() ? nullptr : kept[1].c_str());
}
