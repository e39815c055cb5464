#pragma once

/// The timings (seconds) and distances of the bar and the objects in it.
struct TimeDataSO {
    // Up from the field.
    float poolToTopMovementTime = 0;
    float poolToTopScaleTime = 0;
    float poolToTopRotateTime = 0;
    // Down into the slot.
    float topToSlotMovementTime = 0;
    float topToSlotScaleTime = 0;
    // From slot to slot.
    float slotMovementTime = 0;
    float slotMovementDelay = 0;
    float slotJumpHeight = 0;
    // A slot's flash and spring.
    float slotColorChangeTime = 0;
    float slotEffectTime = 0;
    float slotMovementOffset = 0;
    // The merge.
    float explosionObjectNegativePosition = 0;
    float explosionObjectPositivePosition = 0;
    float explosionSlotOffset = 0;
    float explosionNegativeMoveTime = 0;
    float explosionPositiveMoveTime = 0;
    float explosionMatchTime = 0;
};
