/*
 * Ties a pooled list row to one variable: Awake looks up the parent controller and the referencer
 * asset, SetIndex shows or hides the row by the controller's count, and SerializedData resolves
 * the same index in the referencer's list.
 */
#include "services/remoteconfig/RCRE_Row.h"

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"
#include "framework/variables/ISerialized.h"
#include "services/remoteconfig/RCRE_Bridge.h"
#include "services/remoteconfig/RCRE_ConfigurableVariablesReferencer.h"
#include "services/remoteconfig/RCRE_Controller.h"

namespace services {

void RCRE_Row::Awake() {
    controller_ = GetComponentInParent<RCRE_Controller>(true);
    referencer_ = engine::Engine::Current().Assets().Find<RCRE_ConfigurableVariablesReferencer>(
        RCRE_Bridge::RCRE_CONFIG_PATH);
}

void RCRE_Row::SetIndex(int index) {
    ScrollElementBase::SetIndex(index);
    // With a count of 3, indices 0 to 2 show the row, while -1 and 3 hide it, as does a missing
    // controller.
    const bool shown = controller_ && index >= 0 && index < controller_->ElementCount();
    if (canvas) canvas->SetEnabled(shown);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(shown);
}

framework::ISerialized* RCRE_Row::SerializedData() const {
    if (!referencer_) return nullptr;
    const auto& list = referencer_->configurableVariables;
    const int index = Index();
    if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    // The cast gives null for a null entry as well as for an asset of another class, so both log
    // the same error.
    auto* serialized = dynamic_cast<framework::ISerialized*>(list[static_cast<std::size_t>(index)]);
    if (!serialized) framework::Log::Error(NOT_SERIALIZED_ERROR);
    return serialized;
}

}  // namespace services
