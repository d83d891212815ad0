#pragma once
// Questions about the registered types of the program.

#include <vector>

#include "engine/core/Object.h"

namespace framework {

class TypeExtensions {
public:
    // Every registered type that derives from `type` (not `type` itself) and
    // can be created (is not abstract), in the registry's order.
    static std::vector<const engine::TypeInfo*> GetAllSubClasses(const engine::TypeInfo& type) {
        std::vector<const engine::TypeInfo*> out;
        for (const engine::TypeInfo* t : engine::TypeRegistry::Instance().All())
            if (t != &type && t->create && t->IsA(type)) out.push_back(t);
        return out;
    }
};

}  // namespace framework
