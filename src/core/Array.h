#pragma once
// A list with a fixed capacity, made once: Add stores at Count and grows it (and is
// ignored when full); Clear sets Count to 0. Elements past Count keep their values.
#include <cstddef>
#include <vector>

namespace core {

template <class T>
class Array {
public:
    Array() = default;
    explicit Array(int capacity) : items(static_cast<size_t>(capacity > 0 ? capacity : 0)) {}

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(items.size()); }
    T& operator[](int i) { return items[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return items[static_cast<size_t>(i)]; }
    void Add(const T& item) {
        if (count < Capacity()) items[static_cast<size_t>(count++)] = item;
    }
    void Clear() { count = 0; }

    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

private:
    std::vector<T> items;
    int count = 0;
};

}  // namespace core
