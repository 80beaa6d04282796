#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "Zentoria.h"
#include "engine/core/Random.h"
#include "foundation/text/LogClassPrinter.h"

namespace Zentoria::Common {

/// Picks one of its items, each with a chance in proportion to its weight. A refused change logs an error.
template <class T>
class WeightedRandomPicker {
public:
    void Add(const T& item, double weight) {
        if (_dict.Contains(item)) {
            Refuse("item({0})은 이미 포함되어있습니다.", Printable(item));
        } else if (weight < 0.0) {
            Refuse("가중치({0})를 0보다 작게 둘 수 없습니다.", weight);
        } else {
            _dict.Set(item, weight);
            _sumOfWeights += weight;
        }
    }

    void ModifyWeight(const T& item, double weight) {
        double* stored = _dict.Find(item);
        if (stored == nullptr) {
            Refuse("item({0})은 포함되어있지 않습니다.", Printable(item));
        } else if (weight < 0.0) {
            Refuse("가중치({0})를 0보다 작게 수정할 수 없습니다.", weight);
        } else {
            _sumOfWeights = _sumOfWeights - *stored + weight;
            *stored = weight;
        }
    }

    void Remove(const T& item) {
        if (const double* weight = _dict.Find(item)) {
            _sumOfWeights -= *weight;
            _dict.Remove(item);
        } else {
            Refuse("item({0})은 포함되어 있지 않습니다.", Printable(item));
        }
    }

    void Clear() {
        _dict.Clear();
        _sumOfWeights = 0.0;
    }

    /// `T{}` when no item has any weight.
    T RandomPick() {
        constexpr double drawCount = 0x1p32;
        return RandomPick(_randInst.Next() / drawCount * _sumOfWeights);
    }

    /// The item that covers `rand` when the weights are laid end to end.
    T RandomPick(double rand) const {
        rand = std::max(0.0, std::min(rand, std::nextafter(_sumOfWeights, 0.0)));
        double covered = 0.0;
        for (const auto& [item, weight] : _dict) {
            covered += weight;
            if (rand < covered) {
                return item;
            }
        }
        return T{};
    }

private:
    static auto Printable(const T& item) {
        if constexpr (requires { item->id; }) {
            return item ? std::to_string(item->id) : "null";
        } else if constexpr (std::is_pointer_v<T>) {
            return fmt::ptr(item);
        } else {
            return item;
        }
    }

    template <class Value>
    static void Refuse(fmt::format_string<const Value&> message, const Value& value) {
        static const LogClassPrinter _log("WeightedRandomPicker", "#ffffff");
        _log.Error("Add", fmt::format(message, value));
    }

    OrderedMap<T, double> _dict;
    Rng _randInst{Random().Next()};  ///< Seeded from the game's generator, so that a seeded run repeats.
    double _sumOfWeights = 0.0;
};

}  // namespace Zentoria::Common
