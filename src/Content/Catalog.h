#pragma once

inline constexpr const char* kFirstScene = "BootScene";

/// Registers every scene, template and made picture. Call it once a run, before the launch.
void RegisterContent();
