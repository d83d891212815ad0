/*
 * Opens and closes a view in answer to state announcements, keeping its canvas, content and
 * component sets in step. Opening runs ActivateContent, then OnOpened; closing runs
 * DeactivateContent, then OnClosed. The first of each pair starts the visuals and tells the parts;
 * the second flips isOpen, switches the component sets and schedules the step that ends the
 * transition. The delayed steps hold a handle to the view and do nothing once it no longer
 * resolves. Component sets, animatables and the canvas are looked up on first use and kept, so
 * objects added afterwards are not picked up.
 */
#include "ui/views/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "framework/runtime/ActionExtensions.h"
#include "ui/animation/UIAnimatable.h"
#include "ui/states/UIStatePassivePopup.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour);
VIALMIX_REGISTER_TYPE(UIBehaviour_Component);

UIBehaviour* UIBehaviour_Component::Behaviour() const {
    // The search counts as done only once there is an owner: a call made before that tries again
    // later, while a search that found no view is not repeated.
    if (!looked_ && Owner()) {
        behaviour_ = Owner()->GetComponentInParent<UIBehaviour>(true);
        looked_ = true;
    }
    return behaviour_.Get();
}

namespace {
// Adding and removing each build their own listener from the same view and method, so removal
// relies on the two comparing equal.
framework::Listener<UIStateBase*, bool> StateListener(UIBehaviour* view) {
    return framework::Listener<UIStateBase*, bool>::Bind(view, &UIBehaviour::UISystem_OnStateChanged);
}
}  // namespace

bool UIBehaviour::IsPopupView() const {
    return !activeStates.empty() && UIStateBase::IsPopupKind(activeStates.front());
}

// Looks only at the open and close routines; the delayed canvas switch-off started by Start does
// not count as a transition.
bool UIBehaviour::IsInTransition() const {
    const auto& scheduler = engine::RoutineScheduler::Main();
    return scheduler.IsRunning(data_.openRoutine) || scheduler.IsRunning(data_.closeRoutine);
}

void UIBehaviour::BuildRequiredComponents() {
    data_.requiredComponents.clear();
    if (!data_.transition || !data_.transition->areComponentsRequired) return;
    for (const std::string& name : data_.transition->requiredComponents) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
        // A name that the registry does not know still gets an entry, holding null, so
        // GetRequiredComponent gives null for it just as for a name that was not required.
        data_.requiredComponents[name] = type ? Owner()->GetComponent(*type) : nullptr;
    }
}

void UIBehaviour::setTransition(TransitionBase* transition) {
    // The old components go while data_.transition still points to the old asset, because its list
    // names the types to destroy. The lookup map is rebuilt last, so that it refers to the newly
    // added components.
    if (data_.transition && data_.transition->areComponentsRequired) {
        for (const std::string& name : data_.transition->requiredComponents) {
            const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
            if (!type) continue;
            for (engine::Component* c : Owner()->GetComponents(*type)) c->Destroy();
        }
    }
    data_.transition = transition;
    if (transition && transition->areComponentsRequired) {
        for (const std::string& name : transition->requiredComponents) {
            if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name))
                Owner()->AddComponent(*type);
        }
    }
    BuildRequiredComponents();
}

// A null list gives an empty set, and unknown type names are skipped.
UIBehaviour::ComponentSet UIBehaviour::BuildSet(const std::vector<std::string>* typeNames) {
    ComponentSet set;
    if (!typeNames) return set;
    for (const std::string& name : *typeNames) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
        if (!type) continue;
        for (engine::Component* c : Owner()->GetComponentsInChildren(*type, true)) set.emplace_back(c);
    }
    return set;
}

namespace {
ZamrockGameConfig_UI* ConfigOf(UISystem* system) { return system ? system->config() : nullptr; }
}  // namespace

const UIBehaviour::ComponentSet& UIBehaviour::DeactivateObjects() {
    // The flag, not the set's size, marks the work as done, so an empty result is not searched for
    // again. It is also set when there is no config, so uiSystem must be assigned before the first
    // call, which for a closed view comes in Awake.
    if (!data_.dBuilt) {
        auto* config = ConfigOf(uiSystem);
        data_.deactivateObjects = BuildSet(config ? &config->componentsToDeactivate : nullptr);
        data_.dBuilt = true;
    }
    return data_.deactivateObjects;
}

const UIBehaviour::ComponentSet& UIBehaviour::DeactivateObjectsBeforeTransition() {
    if (!data_.bBuilt) {
        auto* config = ConfigOf(uiSystem);
        data_.beforeTransition = BuildSet(config ? &config->componentsToDeactivateBeforeTransition : nullptr);
        data_.bBuilt = true;
    }
    return data_.beforeTransition;
}

const UIBehaviour::ComponentSet& UIBehaviour::DeactivateObjectsOnLoseFocus() {
    if (!data_.fBuilt) {
        auto* config = ConfigOf(uiSystem);
        data_.onLoseFocus = BuildSet(config ? &config->componentsToDeactivateOnFocusLost : nullptr);
        data_.fBuilt = true;
    }
    return data_.onLoseFocus;
}

const std::vector<UIAnimatable*>& UIBehaviour::Animateables() {
    if (!data_.animateablesBuilt) {
        data_.animateables = Owner()->GetComponentsInChildren<UIAnimatable>(true);
        data_.animateablesBuilt = true;
    }
    return data_.animateables;
}

engine::Canvas* UIBehaviour::GetCanvas() {
    if (!data_.canvasLooked) {
        data_.canvas = Owner()->GetComponent<engine::Canvas>();
        data_.canvasLooked = true;
    }
    return data_.canvas.Get();
}

void UIBehaviour::Switch(const ComponentSet& set, bool on) {
    for (const auto& handle : set)
        if (auto* c = handle.Get()) c->SetEnabled(on);
}

void UIBehaviour::SetCanvas(bool on) {
    if (auto* canvas = GetCanvas()) {
        canvas->SetEnabled(on);
        // Ends the undrawn state that Start may have set, also when switching off: a disabled
        // canvas no longer needs it, and the next opening must find the canvas drawable.
        canvas->drawn = true;
    }
}

void UIBehaviour::FindContent() {
    if (!content.Raw() && Owner()) content = Owner()->FindChild("Content");
}

void UIBehaviour::Awake() {
    BuildRequiredComponents();
    // A view marked open before it wakes keeps its D components on.
    if (!data_.isOpen) Switch(DeactivateObjects(), false);
}

void UIBehaviour::OnEnable() {
    // The parts are gathered afresh on each enable, so one added while the view is enabled is not
    // told of openings until the view is enabled again.
    data_.comps.clear();
    for (auto* part : Owner()->GetComponentsInChildren<UIBehaviour_Component>(true)) data_.comps.emplace_back(part);
    if (uiSystem) uiSystem->onStateChanged += StateListener(this);
}

void UIBehaviour::OnDisable() {
    if (uiSystem) uiSystem->onStateChanged -= StateListener(this);
}

void UIBehaviour::Start() {
    FindContent();
    if (data_.transition) {
        if (data_.isOpen) data_.transition->InstantShow(*this);
        else data_.transition->InstantHide(*this);
    }
    if (deactivateContent && !data_.isOpen && Content()) Content()->SetActive(false);
    // A transition hides a closed view at once; with none, the view would be
    // drawn over the first screen (and load its pictures) until its canvas
    // goes off. The canvas stays on meanwhile, so it still lays out.
    if (!data_.transition && !data_.isOpen)
        if (auto* canvas = GetCanvas()) canvas->drawn = false;
    engine::Handle<UIBehaviour> self(this);
    data_.canvasRoutine = engine::RoutineScheduler::Main().CallDelayed(kCanvasOffDelay, [self] {
        auto* view = self.Get();
        // The open flag is read when the delay ends, not when it starts: a view opened 0.1 s after
        // Start keeps its canvas at 0.3 s.
        if (view && view->deactivateCurrentCanvas && !view->data_.isOpen) view->SetCanvas(false);
    });
}

// The order of the checks matters. The two early returns keep an open view from reaching the
// closing branch merely because the popup announced is not in its list.
void UIBehaviour::UISystem_OnStateChanged(UIStateBase* state, bool isPopup) {
    if (data_.isOpen && isPopup && !IsPopupView()) {
        Switch(DeactivateObjectsOnLoseFocus(), false);
        return;
    }
    if (data_.isOpen && IsPopupView() && state &&
        &state->Type() == &UIStatePassivePopup::StaticType())
        return;
    bool listed = false;
    for (auto* s : activeStates) listed |= s == state;
    // Going from one listed state to another while open plays no transition; it only turns the F
    // set on, which also undoes an earlier loss of focus.
    if (listed && data_.isOpen) {
        Switch(DeactivateObjectsOnLoseFocus(), true);
    } else if (listed) {
        // Parts are told while IsOpen() is still false. currentActiveState is set last, so onOpen
        // listeners do not see the new state there yet.
        ActivateContent();
        OnOpened();
        data_.currentActiveState = state;
    } else if (data_.isOpen) {
        DeactivateContent();
        OnClosed();
        data_.currentActiveState = nullptr;
    }
}

void UIBehaviour::ActivateContent() {
    transitionTween.Kill(false);
    FindContent();
    // The content must be active before the transition and the elements start to animate it.
    if (deactivateContent && Content()) Content()->SetActive(true);
    if (data_.transition) data_.transition->Activate(*this);
    const auto& elements = Animateables();
    // Each element gets its place in the list as its index; a dead one is skipped without
    // renumbering the rest.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->IsAlive()) elements[i]->Open(static_cast<int>(i), time());
    auto comps = data_.comps;  // a part may change the view's state while told
    for (const auto& part : comps)
        if (auto* p = part.Get()) p->Activated();
}

// The content and the canvas stay on here so that the closing transition can be seen; CloseStep
// turns them off when its time has passed.
void UIBehaviour::DeactivateContent() {
    transitionTween.Kill(false);
    FindContent();
    if (data_.transition) data_.transition->Deactivate(*this);
    const auto& elements = Animateables();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->IsAlive()) elements[i]->Close(static_cast<int>(i));
    auto comps = data_.comps;
    for (const auto& part : comps)
        if (auto* p = part.Get()) p->Deactivated();
}

void UIBehaviour::OnOpened() {
    auto& scheduler = engine::RoutineScheduler::Main();
    // A close still under way must not finish on the reopened view. With a duration of 0.5 s, a
    // close at 0 s and a reopening at 0.2 s, CloseStep would otherwise switch the canvas off at
    // 0.5 s.
    scheduler.Stop(data_.closeRoutine);
    scheduler.Stop(data_.openRoutine);
    Switch(DeactivateObjects(), true);
    engine::Handle<UIBehaviour> self(this);
    // Without a transition time() is 0, yet the B set still comes on through the scheduler and not
    // within this call.
    data_.openRoutine = scheduler.CallDelayed(time(), [self] {
        if (auto* view = self.Get()) Switch(view->DeactivateObjectsBeforeTransition(), true);
    });
    if (deactivateCurrentCanvas) SetCanvas(true);
    data_.isOpen = true;
    framework::ActionExtensions::Fire(onOpen);
}

void UIBehaviour::OnClosed() {
    auto& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(data_.closeRoutine);
    // A close inside the opening transition must not see B come back on.
    scheduler.Stop(data_.openRoutine);
    Switch(DeactivateObjectsBeforeTransition(), false);
    engine::Handle<UIBehaviour> self(this);
    data_.closeRoutine = scheduler.CallDelayed(time(), [self] {
        if (auto* view = self.Get()) view->CloseStep();
    });
    // Set before onClose fires, so its listeners see the view as closed although CloseStep is
    // still pending.
    data_.isOpen = false;
    framework::ActionExtensions::Fire(onClose);
}

void UIBehaviour::CloseStep() {
    Switch(DeactivateObjects(), false);
    if (deactivateCurrentCanvas) SetCanvas(false);
    if (deactivateContent && Content()) Content()->SetActive(false);
}

// Leaves isOpen, the component sets and the open and close events alone. The required components
// are looked up again first, so the transition finds them even when Awake has not run.
void UIBehaviour::InstantShow() {
    BuildRequiredComponents();
    FindContent();
    SetCanvas(true);
    if (deactivateContent && Content()) Content()->SetActive(true);
    if (data_.transition) data_.transition->InstantShow(*this);
}

void UIBehaviour::InstantHide() {
    BuildRequiredComponents();
    FindContent();
    SetCanvas(false);
    if (deactivateContent && Content()) Content()->SetActive(false);
    if (data_.transition) data_.transition->InstantHide(*this);
}

}  // namespace ui
