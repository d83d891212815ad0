#pragma once
// Per-renderer shader values by property name: floats, colours and 4-vectors.
// Our renderer interprets them per material (liquid bands, waves, gradients,
// radial fills); headless keeps them so tests can read what was set. Reading
// a property that was never set gives the fallback passed in.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    friend bool operator==(Vec4 a, Vec4 b) = default;
};

class MaterialProperties {
public:
    enum class Kind { Float, Color, Vector };
    struct Entry {
        std::string name;
        Kind kind = Kind::Float;
        Vec4 value;  // a float in x; a colour as (r, g, b, a)
    };

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    Color GetColor(std::string_view name, Color fallback = {}) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& Entries() const { return entries_; }
    // Copies `other` into this, reusing this one's storage (no allocation
    // once both hold the same names).
    void AssignFrom(const MaterialProperties& other);

private:
    const Entry* Find(std::string_view name) const;
    Entry& Slot(std::string_view name, Kind kind);
    std::vector<Entry> entries_;
};

}  // namespace engine
