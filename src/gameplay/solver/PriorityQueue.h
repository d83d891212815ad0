#pragma once
// Binary min-heap in one vector. The exact sift rules matter: they decide the
// order in which equal-priority moves are tried, and so which solution the
// search finds. Element k's children are 2k+1 and 2k+2.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gameplay {

template <class T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    // Takes `data` as storage as it is, without reordering it.
    explicit PriorityQueue(std::vector<T> data) : data_(std::move(data)) {}

    int Count() const { return static_cast<int>(data_.size()); }
    bool Empty() const { return data_.empty(); }

    // Appends, then swaps upward while strictly below the parent.
    void Enqueue(T item) {
        data_.push_back(std::move(item));
        SiftUp(data_.data(), data_.size() - 1);
    }

    // Removes element 0. The last element moves to the root and sinks.
    // Precondition: not empty.
    T Dequeue() {
        T front = std::move(data_.front());
        if (data_.size() > 1) data_.front() = std::move(data_.back());
        data_.pop_back();
        SiftDown(data_.data(), data_.size());
        return front;
    }

    // The sift rules on bare storage, so queues kept in other storage (the
    // search's fixed-size ones) order their elements exactly as this one.
    // Element k moves up while strictly below its parent.
    static void SiftUp(T* data, size_t k) {
        while (k > 0) {
            const size_t parent = (k - 1) / 2;
            if (!(data[k] < data[parent])) break;
            std::swap(data[k], data[parent]);
            k = parent;
        }
    }
    // Element 0 of the first n sinks: the right child is chosen only when
    // strictly below the left; it stops when below or equal to the chosen
    // child.
    static void SiftDown(T* data, size_t n) {
        size_t k = 0;
        while (true) {
            const size_t left = 2 * k + 1;
            if (left >= n) break;
            size_t child = left;
            if (left + 1 < n && data[left + 1] < data[left]) child = left + 1;
            if (!(data[child] < data[k])) break;
            std::swap(data[k], data[child]);
            k = child;
        }
    }

    const T& Peek() const { return data_.front(); }
    const std::vector<T>& GetDataAsList() const { return data_; }
    std::vector<T>& GetDataAsList() { return data_; }

    // No element compares above one of its children.
    bool IsConsistent() const {
        for (size_t k = 0; k < data_.size(); ++k)
            for (size_t c : {2 * k + 1, 2 * k + 2})
                if (c < data_.size() && data_[c] < data_[k]) return false;
        return true;
    }

private:
    std::vector<T> data_;
};

}  // namespace gameplay
