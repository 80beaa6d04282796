#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "Zentoria.h"

namespace Zentoria::Common {

/// Serves every level of a table that lists only some. A level between two neighbouring rows is a copy of the lower
/// one, its id and level column included, with the chosen columns on the straight line between the two.
/// The arithmetic is in `float`, so integers are exact only up to 16,777,216.
template <class T>
class InterpolationHelper {
public:
    using Field = std::variant<int T::*, std::int64_t T::*, float T::*>;

    /// The rows are meant to ascend. `ignoreColumns` are 0 in the rows that are made.
    void Init(const std::vector<const T*>& dataList, int T::*targetId, std::vector<Field> targetColumns,
              std::vector<Field> ignoreColumns = {}) {
        _levelInfo_new = targetId;
        _targetColumnProperties = std::move(targetColumns);
        _ignoreColumnProperties = std::move(ignoreColumns);
        _dataList.clear();
        _levelDict.Clear();
        for (const T* row : dataList) {
            if (_levelDict.TryAdd(row->*targetId, row)) {
                _dataList.push_back(row);
            } else {
                Log::Error("레벨 데이터 중복을 확인 바랍니다.level({})", row->*targetId);
            }
        }
    }

    /// Null when the level is neither listed nor between two neighbours. A row is made once and lives on.
    const T* GetData(int level) {
        if (const T* known = _levelDict.ValueOr(level)) {
            return known;
        }
        for (std::size_t next = 1; next < _dataList.size(); ++next) {
            if (std::unique_ptr<T> made = CreateData(*_dataList[next - 1], *_dataList[next], level)) {
                _levelDict.Set(level, made.get());
                return _madeRows.emplace_back(std::move(made)).get();
            }
        }
        return nullptr;
    }

    /// Null unless the level lies strictly between those of the two rows.
    std::unique_ptr<T> CreateData(const T& originData, const T& nextData, int level) const {
        const std::int64_t from = originData.*_levelInfo_new;
        const std::int64_t to = nextData.*_levelInfo_new;
        if (level <= from || level >= to) {
            return nullptr;
        }
        auto row = std::make_unique<T>();
        CopyData(originData, *row);
        const auto interpolate = [&](auto column) {
            const auto low = static_cast<float>(originData.*column);
            const auto high = static_cast<float>(nextData.*column);
            Store(low + (high - low) / static_cast<float>(to - from) * static_cast<float>(level - from), *row.*column);
        };
        for (const Field& column : _targetColumnProperties) {
            std::visit(interpolate, column);
        }
        return row;
    }

    /// Copies all but the ignored columns.
    void CopyData(const T& origin, T& copy) const {
        T result = origin;
        for (const Field& ignored : _ignoreColumnProperties) {
            std::visit([&](auto column) { result.*column = copy.*column; }, ignored);
        }
        copy = std::move(result);
    }

    bool IsDefaultProperty(const Field& column) const {
        return std::ranges::find(_ignoreColumnProperties, column) != _ignoreColumnProperties.end();
    }

private:
    static void Store(float value, float& cell) { cell = value; }

    /// Halves go to the even neighbour.
    template <std::integral Integer>
    static void Store(float value, Integer& cell) {
        cell = Math::RoundToInt<Integer>(value);
    }

    std::vector<const T*> _dataList;
    int T::*_levelInfo_new = nullptr;
    std::vector<Field> _targetColumnProperties;
    std::vector<Field> _ignoreColumnProperties;
    OrderedMap<int, const T*> _levelDict;
    std::vector<std::unique_ptr<T>> _madeRows;
};

}  // namespace Zentoria::Common
