#pragma once
// The collectables' unlock tables as the win screen's unlock bars and the
// level map read them. The screens sit below economy, so they read through
// their own small interfaces and the scene links them here.

#include <memory>

#include "engine/core/Component.h"

namespace economy {
class BackgroundsUnlockingManager;
class BottleUnlockingManager;
}  // namespace economy
namespace ui {
class IMapUnlockTable;
class IUnlockTable;
}  // namespace ui

namespace app {

// Owns the four views over the two managers for as long as the scene lives.
// A manager missing from the assets leaves its views null.
class CollectableTables : public engine::Component {
    VIALMIX_TYPE(CollectableTables, engine::Component)
public:
    CollectableTables();
    ~CollectableTables() override;

    void Link(const economy::BottleUnlockingManager* skins, const economy::BackgroundsUnlockingManager* backgrounds);

    ui::IUnlockTable* WinBottles() const;
    ui::IUnlockTable* WinBackgrounds() const;
    const ui::IMapUnlockTable* MapBottles() const;
    const ui::IMapUnlockTable* MapBackgrounds() const;

private:
    struct Views;
    std::unique_ptr<Views> views_;
};

}  // namespace app
