/*
 * Builds assets from JSON text and keeps them, indexed by name, until they are cleared. A load
 * makes three passes over one LoadContext: each entry is checked, created, read through a
 * JsonReader and added; then the references the reader queued are looked up by name; then OnLoaded
 * runs on each new asset. The order matters, since an asset may name another that comes later in
 * the load, and OnLoaded may use what its references point to. Problems gather in the context's
 * result and are logged together near the end.
 */
#include "engine/core/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/core/EngineLog.h"
#include "engine/core/JsonKind.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Asset);

// The fallback for visitors that do not override it only logs. JsonReader overrides it so that the
// problem also lands in the load's result.
void FieldVisitor::Invalid(std::string_view name, const std::string& problem) {
    LogError("field '" + std::string(name) + "': " + problem);
}

namespace {

using Json = nlohmann::ordered_json;

// A reference read from JSON but not yet looked up. The three texts serve the error message;
// `list` tells which of the two callbacks is set, the other being empty.
struct PendingReference {
    std::string file;
    std::string asset;
    std::string field;
    const TypeInfo* type;
    std::vector<std::string> names;  // one entry for a single reference
    bool list;
    std::function<void(Asset*)> assignOne;
    std::function<void(std::vector<Asset*>)> assignList;
};

struct LoadContext {
    AssetLoadResult result;
    std::vector<PendingReference> references;
    // created and files grow together, so files[i] belongs to created[i]; the OnLoaded pass relies
    // on this to name the file in its errors.
    std::vector<Asset*> created;
    std::vector<std::string> files;  // the file of each created asset
};

// Reads one JSON object into an asset's fields; a field the object lacks is
// untouched, a field of the wrong shape is reported and untouched.
class JsonReader final : public FieldVisitor {
public:
    // The JSON object and the context are held by reference, so the reader must not outlive them;
    // LoadDocuments makes one reader per entry.
    JsonReader(const Json& object, std::string file, std::string asset, LoadContext& context)
        : object_(object), file_(std::move(file)), asset_(std::move(asset)), context_(context) {}

    using FieldVisitor::Field;

    void Field(std::string_view name, int& value) override { Integer(name, value); }
    void Field(std::string_view name, std::int64_t& value) override { Integer(name, value); }
    void Field(std::string_view name, float& value) override { Number(name, value); }
    void Field(std::string_view name, double& value) override { Number(name, value); }
    void Field(std::string_view name, bool& value) override {
        if (const Json* j = Get(name)) ReadBool(name, *j, value);
    }
    void Field(std::string_view name, std::string& value) override {
        if (const Json* j = Get(name)) ReadString(name, *j, value);
    }
    void Field(std::string_view name, std::vector<int>& value) override { List(name, value); }
    void Field(std::string_view name, std::vector<float>& value) override { List(name, value); }
    void Field(std::string_view name, std::vector<double>& value) override { List(name, value); }
    void Field(std::string_view name, std::vector<bool>& value) override {
        const Json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, "an array", *j);
        // A vector<bool> has no real bool elements that a bool& could bind to, so each value
        // passes through a local here instead of going through List.
        std::vector<bool> out;
        for (std::size_t i = 0; i < j->size(); ++i) {
            bool b = false;
            if (!ReadBool(Indexed(name, i), (*j)[i], b)) return;
            out.push_back(b);
        }
        value = std::move(out);
    }
    void Field(std::string_view name, std::vector<std::string>& value) override {
        const Json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, "an array", *j);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < j->size(); ++i) {
            std::string s;
            if (!ReadString(Indexed(name, i), (*j)[i], s)) return;
            out.push_back(std::move(s));
        }
        value = std::move(out);
    }
    // Copies the value as it stands, with no shape check. The asset has to check it itself, as
    // AudioMixerAsset does in OnLoaded.
    void Field(std::string_view name, Json& value) override {
        if (const Json* j = Get(name)) value = *j;
    }
    void Invalid(std::string_view name, const std::string& problem) override { Error(name, problem); }

    // JSON members no field read, apart from "type" and "name".
    std::vector<std::string> Unread() const {
        // Meaningful only after the asset's Fields has run, because seen_ fills up as fields are
        // asked for. "type" and "name" are left out since LoadDocuments reads those itself.
        std::vector<std::string> out;
        for (auto& [key, _] : object_.items())
            if (key != "type" && key != "name" && !seen_.count(key)) out.push_back(key);
        return out;
    }

protected:
    void Reference(std::string_view name, const TypeInfo& type, Asset*,
                   std::function<void(Asset*)> assign) override {
        const Json* j = Get(name);
        if (!j) return;
        // Both null and an empty name mean "no asset" and are assigned at once, as there is
        // nothing to look up.
        if (j->is_null()) return assign(nullptr);
        if (!j->is_string()) return Mismatch(name, "an asset name (string)", *j);
        const std::string& target = j->get_ref<const std::string&>();
        if (target.empty()) return assign(nullptr);
        // The target may stand in a later entry or file, so only its name is queued; assign runs
        // once LoadDocuments has read every entry.
        context_.references.push_back({file_, asset_, std::string(name), &type, {target}, false,
                                       std::move(assign), {}});
    }
    void ReferenceList(std::string_view name, const TypeInfo& type, const std::vector<Asset*>&,
                       std::function<void(std::vector<Asset*>)> assign) override {
        const Json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, "an array of asset names", *j);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& e = (*j)[i];
            // One null, empty or non-text element rejects the whole list, unlike a single
            // reference, where null or an empty name clears the field.
            if (!e.is_string() || e.get_ref<const std::string&>().empty())
                return Mismatch(Indexed(name, i), "an asset name (string)", e);
            names.push_back(e.get<std::string>());
        }
        context_.references.push_back({file_, asset_, std::string(name), &type, std::move(names), true,
                                       {}, std::move(assign)});
    }

private:
    const Json* Get(std::string_view name) {
        // The name is marked as seen even when the member is absent or has the wrong shape. A text
        // given for an integer field therefore yields one mismatch error and no extra "no such
        // field" warning. A member that is null is still found, so the caller gets a pointer to a
        // null value, not nullptr.
        seen_.insert(std::string(name));
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }

    static std::string Indexed(std::string_view name, std::size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }

    void Error(std::string_view field, const std::string& problem) {
        context_.result.errors.push_back(file_ + ": asset '" + asset_ + "' field '" + std::string(field) +
                                         "': " + problem);
    }
    void Mismatch(std::string_view field, const char* expected, const Json& got) {
        Error(field, std::string("expected ") + expected + ", got " + JsonKind(got));
    }

    template <class I>
    bool ReadInteger(std::string_view name, const Json& j, I& value) {
        // 3.0 is held as floating point and is refused here, as is a whole number too large for 64
        // bits, which the parser also stores as floating point.
        if (!j.is_number_integer()) {
            Mismatch(name, "an integer", j);
            return false;
        }
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // kind is compared in its own type; mixing them would turn -5 into a huge unsigned value.
        // For a 32-bit int, 3000000000 takes the unsigned branch, exceeds 2147483647 and is
        // reported, while -5 takes the signed branch and fits.
        bool fits = j.is_number_unsigned()
                        ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                        : j.get<std::int64_t>() >= std::numeric_limits<I>::min() &&
                              j.get<std::int64_t>() <= std::numeric_limits<I>::max();
        if (!fits) {
            Error(name, "integer " + j.dump() + " is out of range");
            return false;
        }
        value = j.is_number_unsigned() ? static_cast<I>(j.get<std::uint64_t>()) : static_cast<I>(j.get<std::int64_t>());
        return true;
    }
    template <class F>
    bool ReadNumber(std::string_view name, const Json& j, F& value) {
        // Integers pass too: 2 read into a float field gives 2.0f.
        if (!j.is_number()) {
            Mismatch(name, "a number", j);
            return false;
        }
        value = j.get<F>();
        return true;
    }
    bool ReadBool(std::string_view name, const Json& j, bool& value) {
        if (!j.is_boolean()) {
            Mismatch(name, "a boolean", j);
            return false;
        }
        value = j.get<bool>();
        return true;
    }
    bool ReadString(std::string_view name, const Json& j, std::string& value) {
        if (!j.is_string()) {
            Mismatch(name, "a string", j);
            return false;
        }
        value = j.get<std::string>();
        return true;
    }

    template <class I>
    void Integer(std::string_view name, I& value) {
        if (const Json* j = Get(name)) ReadInteger(name, *j, value);
    }
    template <class F>
    void Number(std::string_view name, F& value) {
        if (const Json* j = Get(name)) ReadNumber(name, *j, value);
    }
    template <class E>
    void List(std::string_view name, std::vector<E>& value) {
        const Json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, "an array", *j);
        // Elements are read into a separate vector that replaces the field only when all of them
        // are good. [1, "x", 3] reports element [1], stops there and leaves the field's old
        // contents whole.
        std::vector<E> out(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            bool ok;
            if constexpr (std::is_integral_v<E>) ok = ReadInteger(Indexed(name, i), (*j)[i], out[i]);
            else ok = ReadNumber(Indexed(name, i), (*j)[i], out[i]);
            if (!ok) return;
        }
        value = std::move(out);
    }

    const Json& object_;
    std::string file_;
    std::string asset_;
    LoadContext& context_;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace

AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() { Clear(); }

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
    if (!asset) return nullptr;
    // Types are compared by the address of their TypeInfo, so only an exact match is a duplicate;
    // assets of different types may share a name.
    auto [first, last] = data_.byName.equal_range(asset->Name());
    for (auto it = first; it != last; ++it) {
        if (&it->second->Type() == &asset->Type()) {
            LogError("asset '" + asset->Name() + "' of type " + std::string(asset->Type().name) +
                     " already exists");
            asset->MarkDead();
            return nullptr;
        }
    }
    Asset* raw = asset.get();
    // The index key is a copy of the name at this moment, so the name has to be set before Add, as
    // Create and LoadDocuments do.
    data_.byName.emplace(raw->Name(), raw);
    data_.assets.push_back(std::move(asset));
    return raw;
}

Asset* AssetDatabase::Find(std::string_view name, const TypeInfo& type) const {
    // Entries with equal names keep their insertion order in a multimap, so when several types
    // fit, the one registered first wins.
    auto [first, last] = data_.byName.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second->IsA(type)) return it->second;
    return nullptr;
}

void AssetDatabase::Clear() {
    // The index goes first because it holds plain pointers into assets. Every asset is then marked
    // dead before the first is destroyed, so a destructor that looks at another asset's handle
    // already reads it as dead.
    data_.byName.clear();
    for (auto& a : data_.assets) a->MarkDead();
    data_.assets.clear();
}

AssetLoadResult AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        AssetLoadResult result;
        result.errors.push_back(folder.string() + ": assets folder not found");
        LogError(result.errors.back());
        return result;
    }
    std::vector<std::filesystem::path> files;
    // The error_code forms report failure without throwing. An error while stepping ends the walk,
    // and the files found up to then are still loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting fixes which of two duplicates is kept: with the same
    // name and type in a.json and b.json, the one in a.json is registered and the other is
    // reported.
    std::sort(files.begin(), files.end());
    std::vector<AssetSource> sources;
    std::vector<std::string> unreadable;
    for (auto& path : files) {
        std::string shown = path.lexically_relative(folder).generic_string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that could not be opened has its fail bit set and is caught here. An empty file
        // gets through and is reported by LoadDocuments as malformed JSON.
        if (!in.good() && !in.eof()) {
            unreadable.push_back(shown + ": cannot read file");
            continue;
        }
        sources.push_back({shown, text.str()});
    }
    AssetLoadResult result = LoadDocuments(sources);
    // LoadDocuments has already logged its own errors, so only the unreadable files are logged
    // here, and each error appears once in the log.
    for (auto& e : unreadable) {
        LogError(e);
        result.errors.push_back(e);
    }
    return result;
}

AssetLoadResult AssetDatabase::LoadDocuments(const std::vector<AssetSource>& sources) {
    LoadContext context;
    auto& errors = context.result.errors;

    for (const AssetSource& source : sources) {
        Json document;
        // A parse failure drops this document alone; the other sources still load.
        try {
            document = Json::parse(source.text);
        } catch (const Json::exception& e) {
            errors.push_back(source.file + ": malformed JSON: " + e.what());
            continue;
        }
        // These point into `document`, which must stay unchanged until the entry loop below is
        // done. A lone object is treated as a list of one, so it is reported as entry 0.
        std::vector<const Json*> entries;
        if (document.is_array()) {
            for (auto& e : document) entries.push_back(&e);
        } else {
            entries.push_back(&document);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Json& entry = *entries[i];
            std::string where = source.file + ": entry " + std::to_string(i);
            if (!entry.is_object()) {
                errors.push_back(where + ": expected an object, got " + JsonKind(entry));
                continue;
            }
            auto nameIt = entry.find("name");
            if (nameIt == entry.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty()) {
                errors.push_back(where + ": missing or empty \"name\"");
                continue;
            }
            std::string name = nameIt->get<std::string>();
            auto typeIt = entry.find("type");
            if (typeIt == entry.end() || !typeIt->is_string()) {
                errors.push_back(source.file + ": asset '" + name + "': missing \"type\"");
                continue;
            }
            std::string typeName = typeIt->get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            // The IsA test is what makes the static_cast below valid, and a type that has no
            // create function cannot be built from data.
            if (!type || !type->IsA(Asset::StaticType()) || !type->create) {
                errors.push_back(source.file + ": asset '" + name + "': unknown asset type '" + typeName + "'");
                continue;
            }
            auto created = type->create();
            std::unique_ptr<Asset> asset(static_cast<Asset*>(created.release()));
            asset->SetName(name);
            // The duplicate check comes before Fields, since reading would queue references whose
            // callbacks belong to an asset about to be destroyed. It also lets the error name the
            // file, and it means the Add below does not return null. Entries added earlier in this
            // same load count as well.
            bool duplicate = false;
            auto [first, last] = data_.byName.equal_range(name);
            for (auto it = first; it != last; ++it) duplicate |= &it->second->Type() == type;
            if (duplicate) {
                errors.push_back(source.file + ": asset '" + name + "' of type " + typeName + " already exists");
                continue;
            }
            JsonReader reader(entry, source.file, name, context);
            // Fields drives the reader: the asset lists its members and the reader fills those the
            // entry has. Shape errors go to the context, and the asset is added even when some
            // occur.
            asset->Fields(reader);
            for (auto& key : reader.Unread())
                context.result.warnings.push_back(source.file + ": asset '" + name + "' field '" + key +
                                                  "': no such field on " + typeName);
            context.created.push_back(Add(std::move(asset)));
            context.files.push_back(source.file);
        }
    }

    // All assets of the load are registered by now, so forward references and cycles resolve, and
    // a name may also match an asset from an earlier load.
    for (PendingReference& ref : context.references) {
        std::vector<Asset*> targets;
        bool ok = true;
        // The loop goes on after a miss so that each unknown name gets its own error, with its
        // index when the reference is a list.
        for (std::size_t i = 0; i < ref.names.size(); ++i) {
            Asset* target = Find(ref.names[i], *ref.type);
            if (!target) {
                std::string field = ref.list ? ref.field + "[" + std::to_string(i) + "]" : ref.field;
                errors.push_back(ref.file + ": asset '" + ref.asset + "' field '" + field + "': no asset named '" +
                                 ref.names[i] + "' of type " + std::string(ref.type->name));
                ok = false;
            }
            targets.push_back(target);
        }
        // One unknown name leaves the whole field unassigned, so a list is never filled in part.
        // An empty list has nothing to miss and is assigned as empty. A single reference always
        // has one name, so front() is valid.
        if (!ok) continue;
        if (ref.list) ref.assignList(std::move(targets));
        else ref.assignOne(targets.front());
    }

    // Runs in creation order, so an asset's OnLoaded may run before that of an asset it refers to;
    // the other's fields and references are set, but not what its OnLoaded prepares.
    for (std::size_t i = 0; i < context.created.size(); ++i) {
        Asset* asset = context.created[i];
        asset->OnLoaded();
        for (auto& e : asset->TakeLoadErrors())
            errors.push_back(context.files[i] + ": asset '" + asset->Name() + "' field '" + e.field + "': " + e.problem);
    }
    // Counts assets registered, including those with field errors, so a load can have errors and
    // still a count above zero.
    context.result.loaded = static_cast<int>(context.created.size());
    for (auto& e : errors) LogError(e);
    for (auto& w : context.result.warnings) LogWarning(w);
    return context.result;
}

}  // namespace engine
