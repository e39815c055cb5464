#pragma once

#include "Engine/Ui/Image.h"

/// Shows its sprites in turn, over and over.
class ImageLooper : public Component {
public:
    Ref<Image> targetImage;
    std::vector<Sprite> sprites;
    float interval = 0.5f; ///< Seconds a picture.

private:
    void OnEnable() override;
    Task<> Cycle();

    std::size_t currentIndex = 0;
};
