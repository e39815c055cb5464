#include "Content/Boot/BootScene.h"

#include "Content/Catalog.h"
#include "Content/Kit/Widgets.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"

namespace {

void BuildBootScene() {
    Object& canvas = NewCanvas("Canvas");
    AddImage(canvas, Box::Fill(), Backdrop(Rgb(0x3FA9FF), Rgb(0xBFE6FF)));
    AddText(canvas, Box::At(0, 200, 900, 260), "Velloro", Light(200));
}

} // namespace

void RegisterBootScene() { Scenes::Register(kFirstScene, BuildBootScene); }
