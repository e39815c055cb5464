#pragma once

/// The flags, and the leaderboard, settings, profile and language screens.
void RegisterSocial();
