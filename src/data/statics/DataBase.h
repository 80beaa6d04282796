#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/statics/Data.h"

namespace Quillfen::Statics {

/// The design tables, by row type. They are filled at start-up and never emptied, so a pointer to a row stays good for
/// the whole run. Looking a row up allocates nothing; the lists are new on every call, and are in file order.
///
///     const EnemyData* slime = DataBase::Get<EnemyData>(EnemyData::CH1_Slime_2);
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    /// Adds the rows of a JSON array. Its first element is a header, whose members "id" and "key" ask for the index of
    /// that name. A later row takes the place of an earlier one with its id or key. Defined in DataBaseParse.h.
    template <class T>
    static void Parse(std::string_view jsonString);

    /// Null, silently, when there is no such row.
    template <class T>
    static const T* Get(int id) {
        return static_cast<const T*>(TableOf<T>().object_set_by_id.ValueOr(id));
    }
    template <class T>
    static const T* Get(std::string_view key) {
        return static_cast<const T*>(TableOf<T>().object_set_by_key.ValueOr(key));
    }
    /// As `Get`, but a missing row is an error line.
    template <class T, class IdOrKey>
    static const T* Require(IdOrKey which) {
        const T* row = Get<T>(which);
        if (row == nullptr) {
            ReportMissing(typeid(T), which);
        }
        return row;
    }

    template <class T>
    static bool ContainsKey(std::string_view key) {
        return TableOf<T>().object_set_by_key.Contains(key);
    }
    /// The rows that have an id.
    template <class T>
    static int GetCount() {
        return TableOf<T>().object_set_by_id.Count();
    }
    template <class T>
    static std::vector<int> GetIds() {
        return TableOf<T>().object_set_by_id.Keys();
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return TableOf<T>().object_set_by_key.Keys();
    }
    template <class T>
    static std::vector<const T*> GetValues(TYPE_BY by = TYPE_BY::ID) {
        return Collect<const T>(TableOf<T>(), by);
    }
    template <class T>
    static std::vector<const T*> GetValuesToList(TYPE_BY by = TYPE_BY::ID) {
        return GetValues<T>(by);
    }
    /// For a row type's own `PrepareDatas`; everybody else only reads.
    template <class T>
    static std::vector<T*> GetValuesToPrepare() {
        return Collect<T>(TableOf<T>(), TYPE_BY::ID);
    }

    static bool Initialized();
    static void SetInitialized();

    static void ReportMissing(const std::type_info& rowType, int id);
    static void ReportMissing(const std::type_info& rowType, std::string_view key);

private:
    struct Table {
        std::vector<std::unique_ptr<Data>> rows;  ///< Also those that no index holds: side indexes may.
        OrderedMap<int, Data*> object_set_by_id;
        OrderedMap<std::string, Data*> object_set_by_key;
    };
    using RowDecoder = std::unique_ptr<Data> (*)(const nlohmann::ordered_json& cells);

    template <class T>
    static Table& TableOf() {
        static Table table;
        return table;
    }

    template <class T>
    static std::vector<T*> Collect(const Table& table, TYPE_BY by) {
        std::vector<T*> rows;
        for (Data* row : Rows(table, by)) {
            rows.push_back(static_cast<T*>(row));
        }
        return rows;
    }

    static std::vector<Data*> Rows(const Table& table, TYPE_BY by);
    static void Parse(Table& table, const std::type_info& rowType, RowDecoder decode, std::string_view jsonString);
};

}  // namespace Quillfen::Statics
