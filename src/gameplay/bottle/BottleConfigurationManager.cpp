/*
 * Copies a model's record onto pool bottles, either on the model-changed event or by a direct
 * call. The record is looked up first, then the three Apply helpers hand its parts to the line
 * animator, the bottle animator and the Bottle, and SetShaderFillAmounts comes last because it
 * works from the fill table just stored in the bottle. The developer operations go through the
 * same setters, with the default record variable in place of the table.
 */
#include "gameplay/bottle/BottleConfigurationManager.h"

#include "engine/core/EngineLog.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleLineAnimator.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleConfigurationManager);
VIALMIX_REGISTER_TYPE(BottleConfigurationVariable);

namespace {
engine::Vec3 Flat(engine::Vec2 p) { return {p.x, p.y, 0.f}; }
engine::Vec2 Xy(engine::Vec3 p) { return {p.x, p.y}; }
}  // namespace

void BottleConfigurationManager::OnEnable() {
    if (wiring.onBottleModelChangedEvent)
        wiring.onBottleModelChangedEvent->Subscribe(
            framework::Listener<const int&>::Bind(this, &BottleConfigurationManager::OnModelChanged));
}

void BottleConfigurationManager::OnDisable() {
    if (wiring.onBottleModelChangedEvent)
        wiring.onBottleModelChangedEvent->Unsubscribe(
            framework::Listener<const int&>::Bind(this, &BottleConfigurationManager::OnModelChanged));
}

// A bottle without a BottleLineAnimator is passed over. The record's flat points are given a z of
// 0.
void BottleConfigurationManager::ApplyBubblesAndLines(BottleController& bottle, const BottleConfigurationData& d) {
    if (auto* line = bottle.GetComponent<BottleLineAnimator>()) {
        line->SetBubblesArc(d.bubblesArc);
        line->SetBubblesRotation(d.bubblesRotation);
        line->SetLeftLineStartPosition(Flat(d.leftLinePointPosition));
        line->SetRightLineStartPosition(Flat(d.rightLinePointPosition));
    }
}

// The tilt table and the animator's curves come from the same fill curve and are set together, so
// that the angles at which layers reach the lip agree with the curve being animated. GetBottle
// must not be null here or in the helpers below.
void BottleConfigurationManager::ApplyTiltAndCurves(BottleController& bottle, const BottleConfigurationData& d) {
    Bottle& b = *bottle.GetBottle();
    b.SetBottleRotations(d.TiltTable());
    if (auto* animator = bottle.GetComponent<BottleAnimator>())
        animator->SetAnimationCurves(d.scaleMultiplierCurve, d.fillAmountCurve);
    b.SetLeftRotationPointPosition(Flat(d.leftRotationPointPosition));
    b.SetRightRotationPointPosition(Flat(d.rightRotationPointPosition));
}

void BottleConfigurationManager::ApplyFillAndLips(BottleController& bottle, const BottleConfigurationData& d) {
    Bottle& b = *bottle.GetBottle();
    b.SetBottleFillAmounts(d.FillTable());
    b.SetBottleTopPointPositions(d.topLeftPoint, d.topRightPoint);
}

// Reads the bottle's own tables and layer count, not a record, so it must run after
// ApplyFillAndLips and again whenever the fill table is replaced.
void BottleConfigurationManager::SetShaderFillAmounts(BottleController& bottle) {
    Bottle& b = *bottle.GetBottle();
    const auto& fill = b.FillAmounts();
    auto& range = b.Graphics().colorsRange;
    // Entries 1 to size - 2 become the layer limits; the empty and the full height are left out.
    // With five entries, range 0, 1, 2 take fill 1, 2, 3. The conditional subtraction keeps an
    // empty table from wrapping the unsigned size to a huge bound.
    for (std::size_t i = 0; i + 1 < fill.size() - (fill.empty() ? 0 : 1) && i < range.size(); ++i) range[i] = fill[i + 1];
    b.Graphics().fillAmount = b.FillAmountFor(b.NumberOfColorsInBottle());
}

void BottleConfigurationManager::Apply(BottleController& bottle, const BottleConfigurationData& d) {
    ApplyBubblesAndLines(bottle, d);
    ApplyTiltAndCurves(bottle, d);
    ApplyFillAndLips(bottle, d);
    SetShaderFillAmounts(bottle);
}

// The lookup comes before the first change, which is how an unknown model leaves the bottles as
// they were. A table that is not wired is reported in the same way as an unknown model, while a
// missing bottle manager gives false without a message.
bool BottleConfigurationManager::SetBottlesConfiguration(int bottleType) {
    const BottleConfigurationData* d =
        wiring.bottlesConfigurations ? wiring.bottlesConfigurations->Find(bottleType) : nullptr;
    if (!d) {
        framework::Log::Error(KEY_NOT_FOUND);
        return false;
    }
    if (!wiring.bottleManager) return false;
    for (BottleController* c : wiring.bottleManager->BottleControllers()) {
        ApplyBubblesAndLines(*c, *d);
        ApplyTiltAndCurves(*c, *d);
        ApplyFillAndLips(*c, *d);
    }
    // A second pass, so shader values are computed once the whole pool has its new tables.
    for (BottleController* c : wiring.bottleManager->BottleControllers()) SetShaderFillAmounts(*c);
    framework::Log::Message(VALUES_SET);
    return true;
}

void BottleConfigurationManager::SetBottleConfiguration(int bottleId, int bottleType) {
    const BottleConfigurationData* d =
        wiring.bottlesConfigurations ? wiring.bottlesConfigurations->Find(bottleType) : nullptr;
    if (!d) {
        framework::Log::Error(KEY_NOT_FOUND);
        return;
    }
    if (!wiring.bottleManager) return;
    const auto& pool = wiring.bottleManager->BottleControllers();
    // The index counts pool positions from 0, so with a pool of 10 the last valid id is 9; the
    // check must precede the indexing below.
    if (bottleId < 0 || bottleId >= static_cast<int>(pool.size())) {
        framework::Log::Error("There is no pool bottle " + std::to_string(bottleId) + " to configure.");
        return;
    }
    BottleController& c = *pool[bottleId];
    ApplyBubblesAndLines(c, *d);
    ApplyFillAndLips(c, *d);
    ApplyTiltAndCurves(c, *d);
    SetShaderFillAmounts(c);
}

// Takes the set-up from pool bottle 0 and does nothing when the pool is empty. The tilt and fill
// tables are not stored, because they can be derived again from the fill curve. Values owned by a
// component the bottle lacks stay at the record's defaults.
void BottleConfigurationManager::SetDefaultData() {
    if (!wiring.defaultConfiguration || !wiring.bottleManager || wiring.bottleManager->BottleControllers().empty())
        return;
    BottleController& c = *wiring.bottleManager->BottleControllers()[0];
    BottleConfigurationData d;
    if (auto* animator = c.GetComponent<BottleAnimator>()) {
        d.scaleMultiplierCurve = animator->scaleMultiplierCurve;
        d.fillAmountCurve = animator->fillAmountCurve;
    }
    if (auto* line = c.GetComponent<BottleLineAnimator>()) {
        d.bubblesRotation = line->GetBubblesRotation();
        d.bubblesArc = line->GetBubblesArc();
        d.leftLinePointPosition = Xy(line->GetLeftLineStartPosition());
        d.rightLinePointPosition = Xy(line->GetRightLineStartPosition());
    }
    const Bottle& b = *c.GetBottle();
    d.leftRotationPointPosition = Xy(b.LeftRotationPoint());
    d.rightRotationPointPosition = Xy(b.RightRotationPoint());
    d.topLeftPoint = Xy(b.TopLeftPoint());
    d.topRightPoint = Xy(b.TopRightPoint());
    // A new record object is put in the variable, so a holder of the previous pointer keeps the
    // old values.
    wiring.defaultConfiguration->SetValue(std::make_shared<BottleConfigurationData>(std::move(d)));
    engine::LogInfo("Data set successfully.");
}

void BottleConfigurationManager::LoadDefaultData() {
    // This copy of the shared pointer keeps the record alive for the whole method, even if the
    // variable is given another one meanwhile.
    const std::shared_ptr<BottleConfigurationData> held =
        wiring.defaultConfiguration ? wiring.defaultConfiguration->Value() : nullptr;
    if (!held || !wiring.bottleManager) return;
    const BottleConfigurationData& d = *held;
    const auto& pool = wiring.bottleManager->BottleControllers();
    for (BottleController* c : pool) {
        ApplyBubblesAndLines(*c, d);
        if (auto* animator = c->GetComponent<BottleAnimator>())
            animator->SetAnimationCurves(d.scaleMultiplierCurve, d.fillAmountCurve);
        ApplyFillAndLips(*c, d);
    }
    // Shader values are refreshed for the active bottles at the front of the pool. The count is
    // capped by the pool size: 12 active with a pool of 10 gives 10.
    const int active = std::min<int>(wiring.bottleManager->ActiveBottles(), pool.size());
    for (int i = 0; i < active; ++i) SetShaderFillAmounts(*pool[i]);
    engine::LogInfo("Default data loaded successfully.");
}

}  // namespace gameplay
