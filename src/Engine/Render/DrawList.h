#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

class Canvas;
class Graphic;
class MeshRenderer;

/// What an object inherits from those above it.
struct DrawState {
    const Canvas* canvas = nullptr; ///< Null in the world.
    Color tint;
    Rect clip = kEverywhere; ///< On the screen.
    int order = 0;
    bool overlay = false;
    bool takesInput = true;
};

/// A snapshot of all that is shown, back to front. It points into the scene: use it at once and do not keep it.
class DrawList {
public:
    template <class T> struct Entry {
        T* item;
        DrawState state;
        int sequence;
    };

    /// Walks the scene and returns the run's one list.
    static const DrawList& Collect();

    std::vector<Entry<MeshRenderer>> models;
    std::vector<Entry<Graphic>> graphics; ///< A null item is the `OverlayLayer`.
    std::vector<Entry<Object>> hitAreas;

    // For `OnCollect`. A change of the state applies to the whole object and to its descendants.
    DrawState& State() { return state_; }
    void Add(MeshRenderer& model) { models.push_back({&model, {}, sequence_++}); }
    void Add(Graphic& graphic) { graphics.push_back({&graphic, {}, sequence_++}); }
    void AddHitArea(Object& object) { hitAreas.push_back({&object, {}, sequence_++}); }
    void MarkOverlayLayer() { graphics.push_back({nullptr, {}, sequence_++}); }

private:
    void Visit(const Object& object, const DrawState& inherited);

    DrawState state_;
    int sequence_ = 0;
};
