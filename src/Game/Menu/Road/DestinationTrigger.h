#pragma once

#include "Game/Menu/SequenceManager.h"

/// Stands before the next city and ends the drive when the car meets it.
class DestinationTrigger : public Component {
    void OnTriggerEnter(Collider& /*other*/) override {
        SequenceManager::Instance()->StartSpecificSequence("DestinationComplete");
    }
};
