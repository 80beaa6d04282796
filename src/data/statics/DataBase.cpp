/*
 * Fills the design tables and lists their rows for the templates in the header, which pass in the
 * table, the row type and a decoder so that this code needs no template. A table owns its rows,
 * and both indexes hold plain pointers to them. The loaded flag is separate: parsing does not set
 * it.
 */
#include "data/statics/DataBase.h"

#include <nlohmann/json.hpp>

#include "data/statics/TableText.h"
#include "foundation/text/Columns.h"

namespace Quillfen::Statics {
namespace {

bool _initialized = false;

}  // namespace

bool DataBase::Initialized() {
    return _initialized;
}

void DataBase::SetInitialized() {
    _initialized = true;
}

void DataBase::ReportMissing(const std::type_info& rowType, int id) {
    ReportMissing(rowType, std::to_string(id));
}

void DataBase::ReportMissing(const std::type_info& rowType, std::string_view key) {
    Log::Error("데이터가 없습니다! : {} ({})", key, ShortTypeName(rowType));
}

std::vector<Data*> DataBase::Rows(const Table& table, TYPE_BY by) {
    std::vector<Data*> rows;
    const auto take = [&rows](const auto& index) {
        rows.reserve(index.Count());
        for (const auto& entry : index) {
            rows.push_back(entry.second);
        }
    };
    switch (by) {
        case TYPE_BY::ID: take(table.object_set_by_id); break;
        case TYPE_BY::KEY: take(table.object_set_by_key); break;
    }
    return rows;
}

void DataBase::Parse(Table& table, const std::type_info& rowType, RowDecoder decode, std::string_view jsonString) {
    const std::string name = ShortTypeName(rowType);
    const nlohmann::ordered_json elements = ReadTableJson(jsonString, name);
    if (elements.is_discarded()) {
        return;
    }
    // A lone header counts as empty: one element is reported, two are a header and one row.
    if (!elements.is_array() || elements.size() < 2) {
        Log::Error("Static - {}이 비어있습니다.", name);
        return;
    }

    const nlohmann::ordered_json& header = elements.front();
    const bool isById = !StringExtensions::MemberText(header, "id").empty();
    const bool isByKey = !StringExtensions::MemberText(header, "key").empty();
    for (auto cells = std::next(elements.begin()); cells != elements.end(); ++cells) {
        if (!cells->is_object()) {
            continue;
        }
        // Owned before it is indexed. Each row has its own allocation, so indexed pointers survive
        // the vector's growth.
        Data& row = *table.rows.emplace_back(decode(*cells));
        if (isById && row.id > 0) {
            table.object_set_by_id.Set(row.id, &row);
        }
        if (isByKey && !row.key.empty()) {
            table.object_set_by_key.Set(row.key, &row);
        }
        // Runs even for a row with id 0 and no key, which stays in the table but enters neither
        // index.
        row.ParseJson();
    }
}

}  // namespace Quillfen::Statics
