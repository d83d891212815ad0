#pragma once
// A cell of the collection's grids. Its line points it at one position of a
// display order (SetAddress); it then shows that item's previews in
// `targetImage` (and `targetImage2` when set) and the state parts its kind
// adds. An empty address (a position past either end) hides `content`.
//
// The base form loads its preview through a handle of the asset service; the
// two kinds replace that with their built-in previews, so re-pointing a cell
// while the grid scrolls loads nothing. Handles a cell keeps are released
// when it is deactivated (the screen closes). CheckDownload makes sure an
// asset is downloaded and loaded before a choice that needs it, reporting
// the download's progress under the address cut at its first "[".
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/gui/Image.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "ui/views/UIBehaviour_Component.h"
#include "ui/views/UI_Toggle.h"

namespace services {
class AssetInjector;
class AssetManagementSystem;
}  // namespace services

namespace economy {

class UI_VisualItem : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_VisualItem, ui::UIBehaviour_Component)
public:
    // Scene data.
    engine::Handle<ui::UI_Toggle> toggle;  // on: this item is the selection
    services::AssetManagementSystem* assetManagementSystem = nullptr;
    engine::Handle<engine::Image> targetImage, targetImage2;
    engine::Handle<engine::SceneObject> content;
    framework::SimpleEvent* onClearThemes = nullptr;

    // The item address shown; empty for a cell past the end of the list.
    std::string address;

    // (show, progress 0..1, address without its "[n]").
    framework::Action<bool, float, std::string> OnLoadingProgressChanged;
    framework::Action<std::string> OnAddressModified;
    framework::Action<std::string> OnLoadingCompleted;

    void Activated() override;
    void Deactivated() override;

    engine::Routine Setup(std::string address);
    virtual engine::Routine StartSetup(std::string address);
    // The preview sprite for image `index` (0: targetImage); empty: none yet.
    virtual std::string GetSprite(int index);
    virtual void OnActivateComplete() {}
    virtual void SetAddress(int index);
    virtual bool DownloadConditions() { return true; }
    virtual void OnItemToggled(bool) {}

    // Sets `loaded` once `downloadAddress` is downloaded and loaded for this
    // cell (at once when a kept handle already holds it). A failed try
    // releases its handle.
    engine::Routine CheckDownload(std::string downloadAddress, bool& loaded);

    bool IsSetUp() const { return setup_; }
    std::size_t KeptHandles() const { return assetInjectors_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowContent(bool show);
    void SetToggleView(bool on);

    std::vector<std::shared_ptr<services::AssetInjector>> assetInjectors_;
    bool settingUp_ = false;
    bool setup_ = false;

private:
    engine::Routine SetUpAndShow(std::string address);
    bool listening_ = false;
};

}  // namespace economy
