#pragma once
// The part of every persistent variable that does not depend on its value
// type: key, file id, dirty flag, last text, change and save callbacks, and
// the legacy-key migration link. The game-data store holds its variables as
// SerializedVariable (an asset, so data can name them) and talks to them
// through ISerialized and IValueChanger.
//
// Contract (main thread unless said otherwise):
// - Subscribe / Unsubscribe change the change callbacks; they run only from a
//   queued notification (see QueueNotification) or from ForceSerialize.
// - ForceSerialize() marks dirty and runs the change callbacks, then
//   OnDisplayValueChanged, at once on the caller's thread. It does not make the
//   text. Callers use it after changing a held value in place.
// - SetDirty() marks dirty; nothing is called.
// - Serialized_Save(): Serialize() when dirty, then the save callbacks, then
//   the last text. A clean variable hands out its last text unchanged.
// - The file id is "main" unless the asset data names another.

#include "framework/events/Action.h"
#include "framework/variables/DisplayStringValueAsset.h"
#include "framework/variables/ISerialized.h"
#include "framework/variables/IValueChanger.h"
#include "framework/variables/ReactiveVariableMigrator.h"

#include <mutex>
#include <string>

namespace framework {

class SerializedVariable : public DisplayStringValueAsset, public ISerialized, public IValueChanger {
    VIALMIX_TYPE(SerializedVariable, DisplayStringValueAsset)
public:
    static constexpr std::string_view kDefaultFileId = "main";
    static constexpr std::string_view kPlayerDataPrefix = "PlayerData_";

    SerializedVariable() = default;

    // IValueChanger
    void Subscribe(Listener<> action) override { data_.onValueChanged += std::move(action); }
    void Unsubscribe(const Listener<>& action) override { data_.onValueChanged -= action; }

    // ISerialized
    const std::string& Key() const override { return data_.key; }
    const std::string& CloudStorageKey() override;
    void AddOnSave(Listener<> action) override;
    void RemoveOnSave(const Listener<>& action) override;
    std::string Serialized_Save() override;
    const StoredText& Serialized() const override { return data_.serialized; }
    void Serialized_Load(StoredText text) override;
    bool NeedsMigration() const override;
    void Migrate() override {}
    bool IsDirty() const override { return data_.isDirty; }
    void SetIsDirty(bool dirty) override { data_.isDirty = dirty; }

    void ForceSerialize();
    void SetDirty() { data_.isDirty = true; }

    // The last text becomes the text of the current value; the flag clears.
    virtual void Serialize() = 0;
    // Reads the last text into the value (an empty or missing one first
    // becomes the kind's empty-text default); ends clean.
    virtual void Deserialize() = 0;

    const std::string& FileId() const { return data_.fileId; }
    // Asset data, also settable by scene builders and tests.
    void SetKey(std::string key) { data_.key = std::move(key); }
    void SetFileId(std::string fileId) { data_.fileId = std::move(fileId); }
    void SetMigration(ReactiveVariableMigrator* migrator, std::string migrationKey, bool langSpecific = false);

    ReactiveVariableMigrator* Migrator() const { return data_.migrator; }
    const std::string& MigrationKey() const { return data_.migrationKey; }
    bool LangSpecific() const { return data_.langSpecific; }

    // Editor predicates.
    bool IsPlayerData() const;
    bool HasMigrator() const { return data_.migrator != nullptr; }
    bool IsNotConfigurable() const { return !IsConfigurable(); }
    virtual bool IsConfigurable() const { return false; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    // Queues the change callbacks, then OnDisplayValueChanged, to the
    // dispatcher. A notification queued before any dispatcher exists runs at
    // the first drain of the first one. A variable destroyed meanwhile (tests
    // clearing the asset database) is skipped.
    void QueueNotification();
    // Runs the change callbacks, then OnDisplayValueChanged, now.
    void Notify();
    // Runs only the change callbacks, now (the list kinds' in-place edits).
    void NotifyValueChangedOnly();
    void SetSerializedText(StoredText text) { data_.serialized = std::move(text); }

private:
    struct Data {
        Action<> onValueChanged;
        Action<> onSave;
        std::string fileId{kDefaultFileId};
        std::string cloudStorageKey;
        std::string key;
        bool isDirty = false;
        StoredText serialized;
        ReactiveVariableMigrator* migrator = nullptr;
        std::string migrationKey;
        bool langSpecific = false;
    } data_;
    mutable std::mutex onSaveLock_;
};

}  // namespace framework
