#pragma once

/// Drops `count` item models on a shadowed ground between walls, as in a level but with none of the game.
void BuildBarePile(int count);
