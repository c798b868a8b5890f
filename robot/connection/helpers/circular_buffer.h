/*
 * Stores entries in a vector allocated once and treats it as a ring, tracking only where the
 * oldest entry lies and how many are live. Reading, adding and iterating all turn an age-based
 * index into a slot through PlaceOf.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ZorvikRam::Helpers {

// A ring of fixed capacity that overwrites its oldest entry when full. Indices count from the oldest.
template <class T>
class CircularBuffer {
public:
    struct Iterator {
        const CircularBuffer* buffer;
        int index;

        const T& operator*() const { return (*buffer)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    // At least one slot is kept, since PlaceOf divides by the capacity.
    explicit CircularBuffer(int capacity) : _entries(static_cast<size_t>(std::max(capacity, 1))) {}

    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(_entries.size()); }
    const T& Oldest() const { return (*this)[0]; }
    // On an empty buffer the index is -1, so this throws like any other index out of range.
    const T& Newest() const { return (*this)[_count - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _count}; }

    const T& operator[](int index) const {
        if (index < 0 || index >= _count) {
            throw std::out_of_range("CircularBuffer index");
        }
        return _entries[PlaceOf(index)];
    }

    void Add(T entry) {
        if (_count == Capacity()) {
            RemoveOldest();
        }
        // The old count is the first free place: with capacity 3, oldest 1 and count 2, the entry
        // goes to (1 + 2) % 3 = 0.
        _entries[PlaceOf(_count++)] = std::move(entry);
    }

    void RemoveOldest() {
        if (_count > 0) {
            _oldest = (_oldest + 1) % Capacity();
            --_count;
        }
    }

    // The old values stay in their slots until overwritten.
    void Clear() { _count = 0; }

private:
    size_t PlaceOf(int index) const { return static_cast<size_t>((_oldest + index) % Capacity()); }

    std::vector<T> _entries;
    int _oldest = 0;
    int _count = 0;
};

}  // namespace ZorvikRam::Helpers
