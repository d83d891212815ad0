#pragma once
// The enabled components of one kind, in the order they were enabled. Drawing,
// hit-testing and ray casts walk these lists instead of the scene tree.
// Components add themselves in OnEnable and remove themselves in OnDisable,
// so the list never holds a dead or disabled one.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
    }
    static void Remove(T* item) {
        auto& v = Items();
        v.erase(std::remove(v.begin(), v.end(), item), v.end());
    }
};

}  // namespace engine
