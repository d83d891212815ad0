#pragma once
// A background cell's download bar. The cell marks the id it downloads in
// IsLoading (a map by id, so an id outside the table's range is simply not
// loading) and reports progress by address; the bar shows the progress of
// the address its cell shows now, remembers the others', and replays the
// remembered progress when a recycled cell is pointed back at an address
// still downloading. Percentages round halves to even. Main thread only.

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/variables/IntVariable.h"

namespace economy {

class UI_VisualItem;

class UI_ItemLoadingProgress : public engine::Component {
    VIALMIX_TYPE(UI_ItemLoadingProgress, engine::Component)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::Image> fillImage;
    engine::Handle<engine::Text> progressText;
    framework::IntVariable* backgroundAvailable = nullptr;

    // Item id to whether its download runs.
    std::unordered_map<int, bool> IsLoading;

    void SetLoading(const std::string& address, bool loading);
    bool Loading(const std::string& address) const;

    void OnProgressChanged(bool show, float progress, std::string address);
    void HandleAddressChanged(std::string address);
    void HandleLoadingCompleted(std::string address);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<UI_VisualItem> item_;
    std::unordered_map<std::string, float> progresses_;
    bool subscribed_ = false;
};

}  // namespace economy
