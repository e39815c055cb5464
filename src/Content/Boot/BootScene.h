#pragma once

void RegisterBootScene();
