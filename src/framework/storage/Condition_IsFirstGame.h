#pragma once
// Valid on a first game (nothing loaded, nothing imported) of the storage
// service; with _isNot, valid on every later game. Invalid without a service.

#include "framework/storage/StorageSystem.h"
#include "framework/systems/Condition.h"

namespace framework {

class Condition_IsFirstGame : public Condition {
    VIALMIX_TYPE(Condition_IsFirstGame, Condition)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_storageSystem", storageSystem);
        v.Field("_isNot", isNot);
    }
    bool IsValid() const override { return storageSystem && (!storageSystem->loaded() != isNot); }

    StorageSystem* storageSystem = nullptr;
    bool isNot = false;
};

}  // namespace framework
