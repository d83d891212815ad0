/*
 * Keeps named shader values in an unsorted vector and finds them by linear search. The setters go
 * through Slot, which reuses an entry or appends one, so a name occurs at most once. The getters
 * go through Find and fall back to the caller's value when it gives null.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

// The reference points into entries_, so it holds only until the next append or clear; the setters
// write through it at once.
MaterialProperties::Entry& MaterialProperties::Slot(std::string_view name, Kind kind) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            e.kind = kind;
            return e;
        }
    }
    entries_.push_back(Entry{std::string(name), kind, {}});
    return entries_.back();
}

void MaterialProperties::SetFloat(std::string_view name, float value) { Slot(name, Kind::Float).value = {value, 0.f, 0.f, 0.f}; }
void MaterialProperties::SetColor(std::string_view name, Color c) { Slot(name, Kind::Color).value = {c.r, c.g, c.b, c.a}; }
void MaterialProperties::SetVector(std::string_view name, Vec4 v) { Slot(name, Kind::Vector).value = v; }

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const Entry* e = Find(name);
    // The stored kind isn't checked: a colour read as a float gives its red, and a float 0.5 read
    // as a colour gives (0.5, 0, 0, 0).
    return e ? e->value.x : fallback;
}
Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const Entry* e = Find(name);
    return e ? Color{e->value.x, e->value.y, e->value.z, e->value.w} : fallback;
}
Vec4 MaterialProperties::GetVector(std::string_view name, Vec4 fallback) const {
    const Entry* e = Find(name);
    return e ? e->value : fallback;
}

void MaterialProperties::AssignFrom(const MaterialProperties& other) {
    // Only surplus entries are dropped here, so the loop can overwrite the rest in place, matching
    // by position and not by name.
    if (entries_.size() > other.entries_.size()) entries_.resize(other.entries_.size());
    for (std::size_t i = 0; i < other.entries_.size(); ++i) {
        if (i < entries_.size()) {
            entries_[i].name.assign(other.entries_[i].name);
            entries_[i].kind = other.entries_[i].kind;
            entries_[i].value = other.entries_[i].value;
        } else {
            entries_.push_back(other.entries_[i]);
        }
    }
}

}  // namespace engine
