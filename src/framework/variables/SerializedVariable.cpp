/*
 * Holds the steps of saving, loading and notifying that do not depend on the value type; the typed
 * subclass supplies Serialize() and Deserialize(). A save refreshes the text when dirty, fires the
 * save callbacks, then returns the text. A load stores the text first and lets Deserialize() turn
 * it into the value. Change callbacks run at once through Notify() or later through the
 * dispatcher.
 */
#include "framework/variables/SerializedVariable.h"

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"

namespace framework {

const std::string& SerializedVariable::CloudStorageKey() {
    // Built on first use and kept, so a SetKey() after that does not change the result.
    if (data_.cloudStorageKey.empty()) {
        std::string out = data_.key;
        // The search restarts from the front after each erase, so a prefix formed by the joined
        // halves goes too: "PlayerPlayerData_Data_Coins" becomes "PlayerData_Coins", then "Coins".
        for (std::size_t at; (at = out.find(kPlayerDataPrefix)) != std::string::npos;)
            out.erase(at, kPlayerDataPrefix.size());
        data_.cloudStorageKey = std::move(out);
    }
    return data_.cloudStorageKey;
}

void SerializedVariable::AddOnSave(Listener<> action) {
    std::lock_guard guard(onSaveLock_);
    data_.onSave += std::move(action);
}

void SerializedVariable::RemoveOnSave(const Listener<>& action) {
    std::lock_guard guard(onSaveLock_);
    data_.onSave -= action;
}

std::string SerializedVariable::Serialized_Save() {
    if (data_.isDirty) Serialize();
    Action<> onSave;
    {
        // Copied under the lock but fired after its release: the mutex is not recursive, so a
        // callback that calls AddOnSave() or RemoveOnSave() would otherwise deadlock.
        std::lock_guard guard(onSaveLock_);
        onSave = data_.onSave;
    }
    ActionExtensions::Fire(onSave);
    return data_.serialized.value_or(std::string());
}

void SerializedVariable::Serialized_Load(StoredText text) {
    data_.serialized = std::move(text);
    Deserialize();
}

bool SerializedVariable::NeedsMigration() const {
    if (!data_.migrator) return false;
    return data_.langSpecific ? data_.migrator->ShouldMigrateLangSpecific(data_.migrationKey)
                              : data_.migrator->ShouldMigrate(data_.migrationKey);
}

void SerializedVariable::ForceSerialize() {
    data_.isDirty = true;
    Notify();
}

void SerializedVariable::SetMigration(ReactiveVariableMigrator* migrator, std::string migrationKey,
                                      bool langSpecific) {
    data_.migrator = migrator;
    data_.migrationKey = std::move(migrationKey);
    data_.langSpecific = langSpecific;
}

bool SerializedVariable::IsPlayerData() const { return Name().starts_with(kPlayerDataPrefix); }

void SerializedVariable::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("key", data_.key);
    v.Field("_fileId", data_.fileId);
    v.Field("_cloudStorageKey", data_.cloudStorageKey);
    v.Field("_migrator", data_.migrator);
    v.Field("_migrationKey", data_.migrationKey);
    v.Field("_langSpecific", data_.langSpecific);
}

void SerializedVariable::QueueNotification() {
    // The captured this is used only after the handle, tested when the queued call runs, shows
    // that the object still exists.
    engine::Handle<engine::Object> alive(this);
    Dispatcher::RunOnMain([alive, this] {
        if (alive) Notify();
    });
}

void SerializedVariable::Notify() {
    ActionExtensions::Fire(data_.onValueChanged);
    ActionExtensions::Fire(OnDisplayValueChanged);
}

void SerializedVariable::NotifyValueChangedOnly() { ActionExtensions::Fire(data_.onValueChanged); }

}  // namespace framework
