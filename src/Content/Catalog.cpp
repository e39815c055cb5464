#include "Content/Catalog.h"

#include "Content/Boot/BootScene.h"
#include "Content/Level/PlayScene.h"

void RegisterContent() {
    RegisterBootScene();
    RegisterLevel();
}
