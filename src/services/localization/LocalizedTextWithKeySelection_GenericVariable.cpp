/*
 * Applies the key's format to the parameter's display text and follows that text's changes from
 * enable to disable.
 */
#include "services/localization/LocalizedTextWithKeySelection_GenericVariable.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizedTextWithKeySelection_GenericVariable);

namespace {
// Only its address is used, as the tag that identifies the listener.
constexpr char kParameterTag = 0;
}  // namespace

// Built afresh on each call; target and tag, not the lambda, match the removal to the addition.
framework::Listener<> LocalizedTextWithKeySelection_GenericVariable::ParameterListener() {
    return framework::Listener<>::ForTarget(this, &kParameterTag, [this] { ApplyLocalization(); });
}

void LocalizedTextWithKeySelection_GenericVariable::OnEnable() {
    LocalizedTextWithKeySelection::OnEnable();
    if (parameter) parameter->OnDisplayValueChanged += ParameterListener();
}

void LocalizedTextWithKeySelection_GenericVariable::OnDisable() {
    LocalizedTextWithKeySelection::OnDisable();
    if (parameter) parameter->OnDisplayValueChanged -= ParameterListener();
}

std::string LocalizedTextWithKeySelection_GenericVariable::LocalizedString() {
    // Without a parameter {0} becomes empty, so "Level {0}" shows "Level ".
    return LocalizedWith(parameter ? parameter->DisplayValue() : std::string());
}

}  // namespace services
