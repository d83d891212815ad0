/*
 * Loads a cell's previews through asset handles and puts their sprites into its images. Setup runs
 * the loading, which derived kinds can replace through StartSetup, and Activated then copies what
 * GetSprite returns into the images. The handles in assetInjectors_ are shared between previews
 * and CheckDownload, and stay there until Deactivated unloads them. Loading spans several waits,
 * so the routines hold a handle to the cell and test it before touching the cell again.
 */
#include "economy/collectables/UI_VisualItem.h"

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "services/assets/AssetInjector.h"
#include "services/assets/AssetManagementSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_VisualItem);

void UI_VisualItem::Awake() {
    if (ui::UI_Toggle* t = toggle.Get()) {
        t->onValueChanged += framework::Listener<bool>::Bind(this, &UI_VisualItem::OnItemToggled);
        listening_ = true;
    }
}

void UI_VisualItem::OnDestroy() {
    // Unbinds only what Awake bound; a toggle that was missing then has no listener to remove.
    if (ui::UI_Toggle* t = toggle.Get(); t && listening_)
        t->onValueChanged -= framework::Listener<bool>::Bind(this, &UI_VisualItem::OnItemToggled);
}

void UI_VisualItem::ShowContent(bool show) {
    if (engine::SceneObject* c = content.Get()) c->SetActive(show);
}

void UI_VisualItem::SetToggleView(bool on) {
    if (ui::UI_Toggle* t = toggle.Get()) t->UpdateView(on);
}

engine::Routine UI_VisualItem::Setup(std::string a) {
    // Stays set through the whole load, so an activation arriving meanwhile shows what is held
    // instead of starting a second setup.
    settingUp_ = true;
    engine::Routine start = StartSetup(std::move(a));
    co_await std::move(start);
    settingUp_ = false;
    setup_ = true;
}

engine::Routine UI_VisualItem::StartSetup(std::string a) {
    // The address and the visibility are set before the first wait, so an empty position hides its
    // content without waiting for a load.
    address = std::move(a);
    ShowContent(!address.empty());
    if (address.empty() || !assetManagementSystem) co_return;
    // Kept handles are compared by full path, prefix included; a match means this address was
    // already requested, and no second handle is made.
    for (const auto& kept : assetInjectors_)
        if (kept->address == assetManagementSystem->PathPrefix() + address) co_return;
    auto injector = std::make_shared<services::AssetInjector>();
    engine::Handle<UI_VisualItem> self(this);
    // A cell destroyed during the wait answers false here, so the condition is not asked of a dead
    // object.
    engine::Routine create = injector->Create(assetManagementSystem, address, [self] {
        UI_VisualItem* item = self.Get();
        return item && item->DownloadConditions();
    });
    co_await std::move(create);
    if (!self.Get()) co_return;
    engine::Routine load = injector->LoadSprite(this);
    co_await std::move(load);
    if (self.Get()) assetInjectors_.push_back(std::move(injector));
}

// An index without a handle and a handle that holds no asset both give an empty name, so callers
// need no separate check.
std::string UI_VisualItem::GetSprite(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= assetInjectors_.size()) return {};
    const auto& held = assetInjectors_[static_cast<std::size_t>(index)]->assetInMemory;
    return held ? held->asset : std::string();
}

engine::Routine UI_VisualItem::SetUpAndShow(std::string a) {
    engine::Handle<UI_VisualItem> self(this);
    engine::Routine setup = Setup(std::move(a));
    co_await std::move(setup);
    // Setup has set setup_ by now, so this second activation goes on to the images rather than
    // starting another load. A cell deactivated during the load is left alone.
    if (UI_VisualItem* item = self.Get(); item && item->IsActive()) item->Activated();
}

void UI_VisualItem::Activated() {
    UIBehaviour_Component::Activated();
    if (address.empty()) {
        ShowContent(false);
        return;
    }
    ShowContent(true);
    // The base form shows its previews once its handle has loaded; the kinds
    // hand theirs out at once.
    if (!setup_ && !settingUp_ && &Type() == &StaticType()) {
        engine::RoutineScheduler::Main().Start(SetUpAndShow(address), {}, engine::Handle<engine::Object>(this));
        return;
    }
    if (engine::Image* first = targetImage.Get()) {
        // An empty name is assigned too, which clears the picture a recycled cell had from its
        // previous item.
        std::string sprite = GetSprite(0);
        if (first->sprite != sprite) first->sprite.assign(sprite);
    }
    if (engine::Image* second = targetImage2.Get()) {
        std::string sprite = GetSprite(1);
        if (second->sprite != sprite) second->sprite.assign(sprite);
    }
    OnActivateComplete();
}

void UI_VisualItem::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Unloading has to come before the clear, which drops the cell's references to the handles.
    // Resetting setup_ makes the next activation of the base form load again.
    for (const auto& injector : assetInjectors_) injector->UnloadAsset(this);
    assetInjectors_.clear();
    setup_ = false;
    if (onClearThemes) onClearThemes->Invoke();
}

// The base form uses the position itself as the address: index 3 becomes "3".
void UI_VisualItem::SetAddress(int index) {
    engine::RoutineScheduler::Main().Start(Setup(std::to_string(index)), {}, engine::Handle<engine::Object>(this));
}

// The result goes into the caller's variable, which must therefore outlive the routine. The
// address is taken by value so that it survives the waits.
engine::Routine UI_VisualItem::CheckDownload(std::string downloadAddress, bool& loaded) {
    loaded = false;
    if (!assetManagementSystem) co_return;
    const std::string full = assetManagementSystem->PathPrefix() + downloadAddress;
    for (const auto& kept : assetInjectors_) {
        // A kept handle whose load yielded nothing does not count, so the asset is requested
        // again.
        if (kept->address == full && kept->assetInMemory && !kept->assetInMemory->asset.empty()) {
            loaded = true;
            co_return;
        }
    }
    // "Bottles/4[1]" is reported as "Bottles/4"; without a bracket, find returns npos and substr
    // keeps the whole address.
    const std::string shown = downloadAddress.substr(0, downloadAddress.find('['));
    engine::Handle<UI_VisualItem> self(this);
    auto injector = std::make_shared<services::AssetInjector>();
    engine::Routine create = injector->Create(assetManagementSystem, downloadAddress, [] { return true; },
                                              [self, shown](float p) {
                                                  if (UI_VisualItem* item = self.Get())
                                                      framework::ActionExtensions::Fire(item->OnLoadingProgressChanged,
                                                                                        true, p, shown);
                                              });
    co_await std::move(create);
    engine::Routine load = injector->LoadSprite(this);
    co_await std::move(load);
    if (!self.Get()) co_return;
    // Sent after success and failure alike, so listeners learn that progress is over before the
    // outcome is decided.
    framework::ActionExtensions::Fire(OnLoadingProgressChanged, false, 0.f, shown);
    loaded = injector->assetInMemory && !injector->assetInMemory->asset.empty();
    if (loaded) assetInjectors_.push_back(std::move(injector));
    else injector->UnloadAsset(this);
}

}  // namespace economy
