/*
 * Turns JSON text into a tree of `SaveValue` nodes, and checks a node's kind before giving out its
 * children. `Builder` receives the parser's events: a key is kept until the next value takes it as
 * its name, and containers go on a stack so that each value lands in the innermost open one.
 * Scalars stay text, to be converted by whoever reads them. Bad input throws, so `Parse` never
 * returns half a tree.
 */
#include "data/save/SaveValue.h"

#include <nlohmann/json.hpp>

namespace Zentoria::SaveData {

namespace {

/// Builds the tree from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    SaveValue Take() { return std::move(_root); }

    bool null() override { return AddLeaf(SaveValue::Kind::Null, {}); }
    bool boolean(bool value) override { return AddLeaf(SaveValue::Kind::Bool, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddNumber(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(std::to_string(value)); }
    // The source text is kept, so 0.10 stays "0.10" with no rounding through a double.
    bool number_float(number_float_t, const string_t& text) override { return AddNumber(text); }
    bool string(string_t& text) override { return AddLeaf(SaveValue::Kind::String, std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool key(string_t& name) override {
        _name = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*count*/) override { return Open(SaveValue::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Open(SaveValue::Kind::Array); }
    bool end_array() override { return Close(); }

    // The parser's own message quotes the input, which may be of any length.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        throw SaveFormatError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    static constexpr std::size_t MaxDepth = 16;

    SaveValue& Add(SaveValue::Kind kind) {
        SaveValue& value = _open.empty() ? _root : _open.back()->children.emplace_back();
        value.kind = kind;
        // Taking the name clears it, so array elements and the root have none.
        value.name = std::exchange(_name, {});
        return value;
    }

    bool AddLeaf(SaveValue::Kind kind, std::string text) {
        Add(kind).text = std::move(text);
        return true;
    }

    bool AddNumber(std::string text) { return AddLeaf(SaveValue::Kind::Number, std::move(text)); }

    bool Open(SaveValue::Kind kind) {
        // Sixteen containers may be open at once; a seventeenth throws, which bounds the depth of
        // the tree.
        if (_open.size() == MaxDepth) {
            throw SaveFormatError("nested too deeply");
        }
        // For {"a":[1]} the root is pushed first, then its child "a"; the 1 becomes a child of
        // "a", and two closes empty the stack.
        _open.push_back(&Add(kind));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    SaveValue _root;
    std::vector<SaveValue*> _open;  ///< Only the last one grows, so the others stay where they are.
    std::string _name;
};

}  // namespace

SaveValue SaveValue::Parse(std::string_view json) {
    Builder builder;
    // The result needs no check, as errors leave by exception. Text after the first complete value
    // is an error too.
    nlohmann::json::sax_parse(json, &builder);
    return builder.Take();
}

const std::vector<SaveValue>& SaveValue::Elements() const {
    // Objects keep their members in the same `children`, so without this check they would pass as
    // elements.
    if (kind != Kind::Array) {
        throw SaveFormatError("an array was expected");
    }
    return children;
}

const std::vector<SaveValue>& SaveValue::Members() const {
    if (kind != Kind::Object) {
        throw SaveFormatError("an object was expected");
    }
    return children;
}

}  // namespace Zentoria::SaveData
