#pragma once
// Lays the level's bottles out in one or two centred rows (BottleLayout),
// sizes the orthographic camera so the rows fit between the top bar and the
// bottom bar lifted above the ad banner, parks the pool bottles the level does
// not use at the places they had when the display woke, records every
// bottle's resting position (then raises OnBottlesPositionInitialized), and
// fades the bottles in or out with the screen state.
//
// Layout runs on the manager's repositioning and on a bottle model change.
// With the automatic layout off (developer grids) only SetCustomPosition
// acts. The bars and the banner are measured once, at the first layout, as
// shares of the screen height (so they stay right whatever camera size the
// rows ask for); that also writes the banner manager's two variables. The
// camera also leaves room above the top row for a lifted bottle and for a
// bottle pouring into it (from bottle 0's lips and tilt table).

#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene2d/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/Action.h"
#include "framework/events/BottleModelChangedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleLayout.h"
#include "gameplay/bottle/IBannerHeightSource.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/IBottleManager.h"

namespace engine {
class SpriteRenderer;
}

namespace gameplay {

class BottleDisplay : public engine::Component, public IBottleDisplay {
    VIALMIX_TYPE(BottleDisplay, engine::Component)
public:
    static constexpr float REFERENCE_BANNER_HEIGHT = BottleLayout::REFERENCE_BANNER_HEIGHT;
    static constexpr float BANNER_OFFSET = BottleLayout::BANNER_OFFSET;
    static constexpr const char* NOT_FOUND_MESSAGE = "Something is not working properly.";

    BottleLayoutSettings settings;
    float liftHeight = 0.f;  // world units a selected bottle is raised by
    std::map<int, float> spacePercentConfigurations;  // level → horizontal gap for that level

    struct Wiring {
        framework::FloatVariable* bottlesFadeDuration = nullptr;
        framework::SimpleEvent* onHideBottles = nullptr;
        // Raised when a level's bottles are set up: a level with more bottles
        // than the last shows the ones it takes from the pool.
        framework::SimpleEvent* onShowBottles = nullptr;
        framework::BottleModelChangedEvent* onBottleModelChanged = nullptr;
        engine::RectTransform* topBarSpace = nullptr;
        engine::RectTransform* bottomBarSpace = nullptr;
        engine::RectTransform* gameplayCanvas = nullptr;
        framework::IntVariable* playingLevel = nullptr;
        engine::Camera* camera = nullptr;
        IBottleManager* bottleManager = nullptr;
        std::vector<const engine::Asset*> showBottlesStates;  // screen states showing the bottles
        IBannerHeightSource* banner = nullptr;                // null: no banner
        framework::BoolVariable* autoBottlesRearrangement = nullptr;  // null counts as on
        framework::BoolVariable* isCustomPosition = nullptr;
        framework::FloatVariable* maxBannerHeight = nullptr;  // written for the banner manager
        framework::FloatVariable* canvasHeight = nullptr;     // written for the banner manager
    } wiring;

    // After every recording of resting positions.
    framework::Action<> OnBottlesPositionInitialized;
    // After a developer grid.
    framework::Action<> OnCustomPositionSet;

    // --- IBottleDisplay ---
    void ShowBottle(int index) override;
    int CustomPositionActiveBottles() const override { return data_.customPositionActiveBottles; }
    engine::Vec3 GetBottlePosition(const BottleController& bottle) const override;
    // The resting position of the pool bottle that is `bottle` / whose liquid sprite is `sprite`;
    // the origin (with a logged message) for anything outside the pool.
    engine::Vec3 GetBottlePosition(const Bottle* bottle) const;
    engine::Vec3 GetBottlePosition(const engine::SpriteRenderer* sprite) const;

    bool IsOnBottomRow(int bottleIndex) const;
    int RowsNumber() const { return data_.rowsNumber; }
    int MaxBottlesPerRow() const { return data_.maxBottlesPerRow; }

    void SetCustomPosition(int rowsAmount, int columnsAmount);
    void SetDefaultInitializedPosition();
    void SetPosition(const std::vector<BottleController*>& controllers, int activeBottles);
    void SetPositionWithCameraOrthographicSizeWithLimits(const std::vector<BottleController*>& bottles,
                                                         int activeBottles);
    void HideBottles() { ToggleBottlesDisplay(false); }
    void ShowBottles() { ToggleBottlesDisplay(true); }
    void RepositionBottles(int bottleType);
    // Handler of the UI service's state change: popups are ignored; a screen
    // in showBottlesStates shows the bottles, any other hides them.
    void TriggerBottleDisplay(const engine::Asset* newState, bool isPopup);

    // The bars' height in world units at the camera of the last layout, and
    // the banner heights; valid after the first layout.
    float VerticalUISpace() const { return data_.verticalUISpace; }
    const BannerHeights& Banner() const { return data_.banner; }
    const std::vector<engine::Vec3>& RestingPositions() const { return data_.defaultInitializedPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ToggleBottlesDisplay(bool isActive);
    void CalculateVerticalUISpace();
    void ParkFrom(int index);
    BottleLayoutInput LayoutInput(int activeBottles) const;
    void ApplyCamera(float orthographicSize);
    bool AutoLayout() const { return !wiring.autoBottlesRearrangement || wiring.autoBottlesRearrangement->Value(); }
    const std::vector<BottleController*>& Pool() const;
    void OnModelChanged(const int& model) { RepositionBottles(model); }

    struct Data {
        std::vector<engine::Vec3> defaultOffScreenPositions;
        std::vector<engine::Vec3> defaultInitializedPosition;
        float verticalUISpace = 0.f;
        float topBarShare = 0.f, bottomBarShare = 0.f;  // of the screen height
        BannerHeights banner{0.f, 0.f, 0.f};
        float safeAreaDistance = 0.f;
        float safeTop = 0.f, safeBottom = 0.f;  // pixels outside the safe area, above and below
        std::vector<engine::TweenHandle> contentFaders, marginFaders;
        bool isUiVerticalSpaceCalculated = false;
        int customPositionActiveBottles = 0, customPositionRowsAmount = 0, customPositionColumnsAmount = 0;
        int rowsNumber = 1, maxBottlesPerRow = 0;
    } data_;
};

}  // namespace gameplay
