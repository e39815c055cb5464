#pragma once

/// "Popups/InfoPopup", a notice with one text.
void RegisterInfoPopup();
