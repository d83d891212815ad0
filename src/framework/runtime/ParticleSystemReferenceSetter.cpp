/*
 * Publishes the particle system beside this component on waking, and withdraws it on destruction.
 */
#include "framework/runtime/ParticleSystemReferenceSetter.h"

#include "engine/core/SceneObject.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ParticleSystemReference);
VIALMIX_REGISTER_TYPE(ParticleSystemReferenceSetter);

void ParticleSystemReferenceSetter::Awake() {
    if (resultsButtonsReference) resultsButtonsReference->SetReference(GetComponent<engine::ParticleSystem>());
}

void ParticleSystemReferenceSetter::OnDestroy() {
    // With useDestroy off, nothing is stored and onReferenceChanged is not raised here.
    if (resultsButtonsReference && useDestroy) resultsButtonsReference->SetReference(nullptr);
}

}  // namespace framework
