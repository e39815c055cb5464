#pragma once

/// The popups that end or pause a level.
void RegisterLevelPopups();
