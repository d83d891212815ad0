#pragma once
// A screen or popup state: one data asset per screen and popup, compared by
// identity. Its asset name is what analytics reports for it. The kind of a
// state is its class: UIState a screen, UIStatePopup (and every class derived
// from it, UIStatePassivePopup among them) a popup.

#include "engine/core/Asset.h"

namespace ui {

class UISystem;

class UIStateBase : public engine::Asset {
    VIALMIX_TYPE(UIStateBase, engine::Asset)
public:
    // Data: "_system", the UI service the state belongs to.
    void Fields(engine::FieldVisitor& v) override;

    // Asks the owning service to switch to this state.
    void Activate();
    UISystem* System() const { return system_; }
    void SetSystem(UISystem* system) { system_ = system; }

    // True for UIStatePopup and every class derived from it.
    static bool IsPopupKind(const UIStateBase* state);

protected:
    UIStateBase() = default;

private:
    UISystem* system_ = nullptr;
};

}  // namespace ui
