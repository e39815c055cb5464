#pragma once

/// The boot scene's canvas: the logo over a country road.
void BuildLoadingScreen();
