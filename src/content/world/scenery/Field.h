#pragma once

#include <vector>

#include "Zentoria.h"

namespace Zentoria::Content::scenery {

using Cell = glm::ivec2;

/// Smooth hills and hollows, -1..1, about one unit across. Each seed gives others.
float Noise(Vec2 point, int seed);

/// A number for every whole point of a rectangle of ground. It describes an area: all where it is negative.
class Field {
public:
    Field() = default;
    /// Asks `valueAt` for each `Cell` from `first` to `last`, both included.
    Field(Cell first, Cell last, const auto& valueAt) : _first(first), _last(last) {
        _values.reserve(IndexOf(last) + 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                _values.push_back(valueAt(Cell(x, y)));
            }
        }
    }
    /// Another over the same rectangle.
    Field Alike(const auto& valueAt) const { return {_first, _last, valueAt}; }

    Cell First() const { return _first; }
    Cell Last() const { return _last; }

    /// Beyond the rectangle, its border goes on.
    float operator[](Cell cell) const { return _values[IndexOf(glm::clamp(cell, _first, _last))]; }
    void Set(Cell cell, float value) { _values[IndexOf(cell)] = value; }
    bool Covers(Cell cell) const { return glm::clamp(cell, _first, _last) == cell; }
    /// Blended between the whole points.
    float At(Vec2 point) const;
    /// The direction in which it grows.
    Vec2 Outward(Vec2 point) const;

private:
    std::size_t IndexOf(Cell cell) const { return (cell.y - _first.y) * (_last.x - _first.x + 1) + cell.x - _first.x; }

    Cell _first;
    Cell _last;
    std::vector<float> _values;
};

}  // namespace Zentoria::Content::scenery
