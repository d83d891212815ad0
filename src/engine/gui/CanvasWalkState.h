#pragma once
// What a canvas walk knows at each object: the object's world matrix and
// rectangle, and what the groups and masks above it say. Built top-down by
// Canvas::Walk; read by graphics when they draw and are hit-tested.

#include "engine/core/Backend.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldTransform.h"

namespace engine {

class Canvas;

struct CanvasWalkState {
    const Canvas* canvas = nullptr;
    Affine2D world;          // local (rect space) to screen pixels
    Rect rect;               // the object's rectangle in its local space
    bool hasRect = false;    // false for objects without a RectTransform
    float alpha = 1.f;       // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    ScreenRect clip;         // valid when clipped
    int order = 0;           // the canvas's sorting order
};

}  // namespace engine
