#pragma once

void RegisterInfoPopup();
