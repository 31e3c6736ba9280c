#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// How a value travels from its key to the next.
enum class Curve { Linear, Smooth, Step };

template <class T>
struct Key {
    float time = 0;
    T value{};
    Curve curve = Curve::Linear;
};

/// One property's keys, in time order.
template <class T>
struct Timeline {
    std::vector<Key<T>> keys;

    bool isEmpty() const { return keys.empty(); }

    /// The last key at or before `time`; null before the first.
    const Key<T>* keyAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
        return next == keys.begin() ? nullptr : &*(next - 1);
    }

    /// The value between two keys. The first and the last value hold beyond the ends. There must be a key.
    T valueAt(float time) const {
        const Key<T>* key = keyAt(time);
        if (!key) return keys.front().value;
        if (key == &keys.back() || key->curve == Curve::Step) return key->value;

        const Key<T>& next = key[1];
        const float t = (time - key->time) / (next.time - key->time);
        return mix(key->value, next.value, key->curve == Curve::Smooth ? t * t * (3 - 2 * t) : t);
    }
};

}  // namespace engine
