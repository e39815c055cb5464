// Draws every model of a folder, with its name, into one picture.
#include "Content/Kit/Widgets.h"
#include "Desktop/CommandLine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Ui/Canvas.h"
#include "Playtest/Playtest.h"

#include <unistd.h>

namespace {

// The screen is a whole number of these cells each way, so the sheet has no margin.
constexpr Pixels kCell{168, 196};

// Appends to `paths`, a folder's own models before those of its subfolders, which it enters by
// calling itself. The paths are relative to Models.
void FindModels(const std::string& folder, std::vector<std::string>& paths) {
    for (const std::string& name : Assets::List("Models/" + folder, ".json"))
        paths.push_back(fmt::format("{}/{}", folder, name));
    for (const std::string& name : Assets::List("Models/" + folder, ""))
        FindModels(fmt::format("{}/{}", folder, name), paths);
}

void BuildSheet(const std::vector<std::string>& paths, int columns) {
    Object& canvas = NewCanvas("Sheet");
    const Vec2 cell = Vec2(kCell) / Canvas::Of(canvas)->PixelsPerUnit();
    AddImage(canvas, Box::Fill(), Sprites::Rounded(Rgb(0x2F4FB0), 0));
    for (int i = 0; i < int(paths.size()); ++i) {
        // Top middle of the cell in canvas units, with rows going down as negative y. With 10
        // columns, model 23 falls in column 3 of row 2, so it stands 3.5 cells across and 2 down.
        const Vec2 top = cell * Vec2(float(i % columns) + 0.5f, -(i / columns));
        const float side = cell.x * 0.88f;
        AddImage(canvas, Box::At(Anchor::TopLeft, top.x, top.y - cell.x / 2, side, side), Sprites::OfModel(paths[i]));
        AddText(canvas, Box::At(Anchor::TopLeft, top.x, top.y - cell.y * 0.9f, cell.x, cell.y * 0.18f),
                Files::Path(paths[i]).filename().string(), Light(cell.x * 0.11f));
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Draws a labelled sheet of models.", "velloro-sheet");
    std::string folder;
    std::string picture;
    int columns = 10;
    parser.add_option("FOLDER", folder, "Below assets/Models, such as Items")->required();
    parser.add_option("PICTURE", picture, "The PNG file to write")->required();
    // At least 1, because the layout divides by it.
    parser.add_option("--columns", columns)->check(CLI::Range(1, 24));

    return RunProgram(parser, argc, argv, [&] {
        std::vector<std::string> paths;
        // Needed before the search, which lists through `Assets`. The search in turn precedes the
        // game, whose screen size depends on the number of models.
        Assets::UseFolder(AssetFolder());
        FindModels(folder, paths);
        if (paths.empty())
            throw std::runtime_error("There are no models in '" + folder + "'");
        const int count = int(paths.size());
        // A short list leaves no empty columns: 4 models make a sheet 4 wide, not 10.
        columns = std::min(columns, count);

        // The game that lends its renderer must not touch the player's progress.
        const Files::Path scratch = std::filesystem::temp_directory_path() / fmt::format("velloro-sheet-{}", getpid());
        {
            // The rows are rounded up: 23 models in 10 columns need (23 + 9) / 10 = 3, a screen of
            // 1680 by 588.
            Playtest game({.application = {.dataFolder = scratch,
                                           .assetFolder = AssetFolder(),
                                           .screenSize = kCell * Pixels(columns, (count + columns - 1) / columns)}});
            Scenes::Register("Sheet", [&] { BuildSheet(paths, columns); });
            Scenes::Load("Sheet");
            game.Frame();
            game.Shot(picture);
        }
        // The block above has already destroyed the game, which used this folder for its data.
        std::filesystem::remove_all(scratch);
        return 0;
    });
}
