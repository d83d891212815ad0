#pragma once
// A list-backed stack: Items runs bottom first, top last. Pop and Peek on an
// empty stack give T's default (null for pointers) and change nothing.
// Remove(position) counts from the bottom and throws std::out_of_range
// outside the list.

#include <stdexcept>
#include <vector>

namespace framework {

template <class T>
class StackList {
public:
    std::vector<T> Items;

    void Push(T item) { Items.push_back(std::move(item)); }
    T Pop() {
        if (Items.empty()) return T{};
        T top = std::move(Items.back());
        Items.pop_back();
        return top;
    }
    T Peek() const { return Items.empty() ? T{} : Items.back(); }
    void Remove(std::size_t itemAtPosition) {
        if (itemAtPosition >= Items.size()) throw std::out_of_range("StackList::Remove: position outside the list");
        Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(itemAtPosition));
    }
    void Clear() { Items.clear(); }
    std::size_t Count() const { return Items.size(); }
};

}  // namespace framework
