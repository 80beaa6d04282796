#pragma once

#include "data/statics/DataBase.h"
#include "data/statics/InterpolationHelper.h"
#include "data/statics/TableText.h"

// The ways in which a table whose id is a level is served.
namespace Zentoria::Common {

/// The id of the table's last row; 1 for an empty table.
template <class T>
int LastId() {
    const std::vector<int> ids = DataBase::GetIds<T>();
    return ids.empty() ? 1 : ids.back();
}

template <class T>
class IStaticsController {
public:
    using Columns = std::vector<typename InterpolationHelper<T>::Field>;

    virtual ~IStaticsController() = default;

    virtual void Init(Columns columnNames, int maxId) = 0;
    /// Null, with an error line, when the level has no row.
    virtual const T* Get(int id) = 0;

protected:
    static const T* Reported(const T* row, int id) {
        if (row == nullptr) {
            Log::Error("데이터가 없습니다! : {} ({})", id, DottedTypeName(typeid(T)));
        }
        return row;
    }
};

/// Listed rows only; levels below 1 read as 1.
template <class T>
class CommonController : public IStaticsController<T> {
public:
    void Init(typename IStaticsController<T>::Columns /*columnNames*/, int /*maxId*/) override {}

    const T* Get(int id) override {
        const int level = std::max(id, 1);
        return this->Reported(DataBase::Get<T>(level), level);
    }
};

/// Every level from 1 to the last; others read as the nearest of those.
template <class T>
class InterpolationController : public IStaticsController<T> {
public:
    void Init(typename IStaticsController<T>::Columns columnNames, int maxId) override {
        _helper.Init(DataBase::GetValuesToList<T>(), &T::id, std::move(columnNames));
        _maxId = maxId;
    }

    const T* Get(int id) override {
        const int level = std::max(1, std::min(id, _maxId));
        return this->Reported(Find(level), level);
    }

    /// As `Get`, for the tables in which a level below the first is a mistake.
    const T* GetUpToMax(int id) {
        const int level = std::min(id, _maxId);
        const T* row = Find(level);
        if (row == nullptr) {
            DataBase::ReportMissing(typeid(T), level);
        }
        return row;
    }

    int MaxId() const { return _maxId; }
    void SetMaxId(int maxId) { _maxId = maxId; }

private:
    const T* Find(int level) {
        const T* listed = DataBase::Get<T>(level);
        return listed != nullptr ? listed : _helper.GetData(level);
    }

    InterpolationHelper<T> _helper;
    int _maxId = 1;
};

/// The table's one interpolating controller.
template <class T>
InterpolationController<T>& CurveOf() {
    static InterpolationController<T> _controller;
    return _controller;
}

}  // namespace Zentoria::Common
