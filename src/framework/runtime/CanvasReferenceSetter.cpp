/*
 * Publishes this object's canvas through a shared asset and withdraws it on destruction; with no
 * asset assigned, both steps do nothing.
 */
#include "framework/runtime/CanvasReferenceSetter.h"

#include "engine/core/SceneObject.h"

namespace framework {

VIALMIX_REGISTER_TYPE(CanvasReference);
VIALMIX_REGISTER_TYPE(CanvasReferenceSetter);

void CanvasReferenceSetter::Awake() {
    if (canvasReference) canvasReference->SetReference(GetComponent<engine::Canvas>());
}

void CanvasReferenceSetter::OnDestroy() {
    if (canvasReference) canvasReference->SetReference(nullptr);
}

}  // namespace framework
