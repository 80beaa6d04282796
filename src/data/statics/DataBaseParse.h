#pragma once

#include "data/statics/DataBase.h"
#include "foundation/text/Columns.h"

// Apart from DataBase.h, so that the many readers of the tables do not compile what only their parser needs.
namespace Quillfen::Statics {

template <class T>
void DataBase::Parse(std::string_view jsonString) {
    const RowDecoder decode = [](const nlohmann::ordered_json& cells) -> std::unique_ptr<Data> {
        auto row = std::make_unique<T>();
        StringExtensions::DecodeTo(cells, *row);
        return row;
    };
    Parse(TableOf<T>(), typeid(T), decode, jsonString);
}

}  // namespace Quillfen::Statics
