#pragma once
// One column of the progress chooser (the local or the cloud progress): a
// row per entry of its progress set, and a background that shows whether the
// player picked this column. Tapping the column picks it.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Image.h"
#include "services/cloudsave/SelectedProgressLocation.h"

namespace services {

class CloudStorageSelectProgressController;
class CloudStorageSelectProgressRow;
class LocalizationSystem;

class CloudStorageSelectDataContainer : public engine::Component {
    VIALMIX_TYPE(CloudStorageSelectDataContainer, engine::Component)
public:
    LocalizationSystem* localizationSystem = nullptr;
    SelectedProgressLocation location = SelectedProgressLocation::Local;
    engine::Image* image = nullptr;
    std::string selectedBackground;
    std::string normalBackground;
    // Parent of the rows; each row is made from rowTemplate.
    engine::Handle<engine::SceneObject> dataContainer;
    engine::Template rowTemplate;

    virtual void Init(CloudStorageSelectProgressController* controller,
                      const std::map<std::string, std::string>& dataToDisplay);
    virtual void OnClick();
    virtual void UpdateForSelectedState(SelectedProgressLocation selectedState);
    virtual void Reset();
    virtual CloudStorageSelectProgressRow* CreateRowClone();

    // The rows made since the last Reset, in order.
    const std::vector<engine::Handle<CloudStorageSelectProgressRow>>& Rows() const { return rows_; }

private:
    engine::Handle<CloudStorageSelectProgressController> controller_;
    std::vector<engine::Handle<CloudStorageSelectProgressRow>> rows_;
};

}  // namespace services
