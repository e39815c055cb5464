#include "Content/Catalog.h"

#include "Content/Boot/BootScene.h"

void RegisterContent() { RegisterBootScene(); }
