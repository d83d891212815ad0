/*
 * Loads a list of configurable variables and a table from key to value type, checking both after
 * loading. Bad entries are reported one by one and do not stop the rest.
 */
#include "services/remoteconfig/RCRE_ConfigurableVariablesReferencer.h"

#include "framework/variables/IConfigurable.h"

namespace services {

void RCRE_ConfigurableVariablesReferencer::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_configurableVariables", configurableVariables);
    v.Field("_types", typeNumbers_);
}

void RCRE_ConfigurableVariablesReferencer::OnLoaded() {
    // A wrong asset is reported but stays in the list; empty slots pass silently.
    for (engine::Asset* a : configurableVariables)
        if (a && !dynamic_cast<framework::IConfigurable*>(a))
            ReportLoadError("_configurableVariables", "\"" + a->Name() + "\" is not a configurable variable");
    // Cleared before the check, so a failed load leaves no earlier types behind.
    types.clear();
    if (!typeNumbers_.is_object()) {
        ReportLoadError("_types", "not an object of key to type");
        return;
    }
    for (auto it = typeNumbers_.begin(); it != typeNumbers_.end(); ++it) {
        // Anything but an integer becomes -1, which the range check below rejects.
        const int n = it->is_number_integer() ? it->get<int>() : -1;
        if (n < static_cast<int>(RemoteConfigTypes::Long) || n > static_cast<int>(RemoteConfigTypes::Bool)) {
            ReportLoadError("_types", "\"" + it.key() + "\" has no type 0 to 3");
            continue;
        }
        types[it.key()] = static_cast<RemoteConfigTypes>(n);
    }
}

}  // namespace services
