#include "Game/Gameplay/LevelNoDisplayer.h"

#include "Engine/Ui/Text.h"
#include "Game/Profile/Player.h"

void LevelNoDisplayer::OnEnable() {
    // Cased by the language shown: Turkish rules would put a dot on the capital I of "Niveau" and "Livello".
    object().Get<Text>()->SetText(Term("Level").Upper() + fmt::format(" {}", Player::ins().Level));
}
