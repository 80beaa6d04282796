#pragma once

#include <string_view>

#include "data/statics/Parser.h"
#include "data/statics/Tables.h"
#include "support/EngineTest.h"

/// Starts with no tables at all; a test gives the rows that it needs.
class TableTest : public EngineTest {
protected:
    /// `rows` is the JSON of the rows, with commas between them.
    static void Give(std::string_view table, std::string_view rows) {
        Quillfen::Parser().ParseStatic(table, fmt::format(R"([{{"id": "id", "key": "key"}}, {}])", rows));
    }
};
