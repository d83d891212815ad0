/*
 * Fills one column of the chooser with cloned rows and keeps handles to them so that they can be
 * destroyed before the next opening. The controller passes itself in through Init; a tap goes back
 * to it with this column's location, and it then tells both columns which location is selected so
 * that each can set its background.
 */
#include "services/cloudsave/CloudStorageSelectDataContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/io/CompositeFormat.h"
#include "services/cloudsave/CloudStorageSelectProgressController.h"
#include "services/cloudsave/CloudStorageSelectProgressRow.h"
#include "services/localization/LocalizationSystem.h"

namespace services {

void CloudStorageSelectDataContainer::Init(CloudStorageSelectProgressController* controller,
                                           const std::map<std::string, std::string>& dataToDisplay) {
    controller_ = controller;
    // Rows are added to those already there, so Reset has to come first. A std::map iterates in
    // key order, so rows are sorted by key, not by the localised label.
    for (const auto& [key, value] : dataToDisplay) {
        CloudStorageSelectProgressRow* row = CreateRowClone();
        if (!row) continue;
        const std::string label =
            localizationSystem ? localizationSystem->Localize(key, LocalizationSystem::TextCase::AsIs) : key;
        row->Init(engine::Format("{0}: {1}", {label, value}));
    }
}

void CloudStorageSelectDataContainer::OnClick() {
    if (auto* c = controller_.Get()) c->OnProgressSelected(location);
}

void CloudStorageSelectDataContainer::UpdateForSelectedState(SelectedProgressLocation selectedState) {
    // With None neither column matches, so both show the normal background.
    if (image) image->sprite = selectedState == location ? selectedBackground : normalBackground;
}

void CloudStorageSelectDataContainer::Reset() {
    // A row destroyed elsewhere leaves an empty handle, which is skipped.
    for (auto& row : rows_)
        if (auto* r = row.Get()) r->Owner()->Destroy();
    rows_.clear();
    UpdateForSelectedState(SelectedProgressLocation::None);
}

CloudStorageSelectProgressRow* CloudStorageSelectDataContainer::CreateRowClone() {
    engine::SceneObject* parent = dataContainer.Get();
    if (!rowTemplate || !parent) return nullptr;
    engine::SceneObject* clone = engine::Instantiate(rowTemplate, parent);
    if (!clone) return nullptr;
    if (auto* rect = clone->GetComponent<engine::RectTransform>()) rect->SetLocalPosition({0.f, 0.f, 0.f});
    else clone->transform.SetLocalPosition({0.f, 0.f, 0.f});
    // Scale is set explicitly so the row does not keep whatever the template or the new parent
    // gave it.
    clone->transform.SetLocalScale({1.f, 1.f, 1.f});
    clone->SetActive(true);
    auto* row = clone->GetComponent<CloudStorageSelectProgressRow>();
    if (row) rows_.emplace_back(row);
    return row;
}

}  // namespace services
