#pragma once

#include <string_view>

namespace Quillfen::Statics {

/// Takes the text of a table that `Helper` has found.
class IParser {
public:
    virtual ~IParser() = default;

    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// Knows the game's tables, each named as its row type, and puts their rows into the `DataBase`. Other names are
/// passed over. A new table needs a line in Parser.cpp and one in assets/text/statics/versions.json.
class Parser : public IParser {
public:
    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

/// Builds the level curves and side indexes of all tables. Runs after loading and before anything reads them.
void PrepareTables();

}  // namespace Quillfen::Statics
