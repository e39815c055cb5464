#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

struct CityPrefab;

/// The panel above the play button: the next level, its city and how hard it is.
class UILevelLocation : public Component {
public:
    Ref<Text> levelText;
    Ref<Text> locationText;
    Ref<Text> difficultyText;
    Ref<Image> flagImage;

    void Initialize();
    /// With the city that the road leads to; the difficulty stays as it is.
    void InitializeEndCity();
    /// The label that the level list gives the level.
    void InitializeDifficulty();

private:
    void Show(const CityPrefab& location);

    int level = 1;
};
