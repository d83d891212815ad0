/*
 * Publishes a component's own scene object, or its first child, through a shared reference asset
 * on waking and stores null there on destruction. A setter without an asset does nothing. Type
 * registrations for the reference, the pool and the promise sit here too.
 */
#include "engine/core/SceneObject.h"
#include "framework/runtime/SceneObjectChildReferenceSetter.h"
#include "framework/runtime/SceneObjectPool.h"
#include "framework/runtime/SceneObjectReferenceSetter.h"
#include "framework/runtime/Vector3Promise.h"

namespace framework {

void SceneObjectReferenceSetter::Awake() {
    if (sceneObjectReference) sceneObjectReference->SetReference(Owner());
}

void SceneObjectReferenceSetter::OnDestroy() {
    if (sceneObjectReference) sceneObjectReference->SetReference(nullptr);
}

void SceneObjectChildReferenceSetter::Awake() {
    // The count is tested first, so Child(0) is not asked of a childless object.
    if (sceneObjectReference) sceneObjectReference->SetReference(Owner()->ChildCount() ? Owner()->Child(0) : nullptr);
}

void SceneObjectChildReferenceSetter::OnDestroy() {
    if (sceneObjectReference) sceneObjectReference->SetReference(nullptr);
}

VIALMIX_REGISTER_TYPE(SceneObjectReferenceSetter);
VIALMIX_REGISTER_TYPE(SceneObjectChildReferenceSetter);
VIALMIX_REGISTER_TYPE(SceneObjectReference);
VIALMIX_REGISTER_TYPE(SceneObjectPool);
VIALMIX_REGISTER_TYPE(Vector3Promise);

}  // namespace framework
