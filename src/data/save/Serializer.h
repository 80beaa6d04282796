#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/save/SaveValue.h"

namespace Zentoria::SaveData {

/// Names the stored members of a record, for both directions. It is specialised beside the save record that holds `T`:
///
///     template <>
///     struct StoredForm<Pet> {
///         static void Visit(auto& pet, auto member) { member("Age", pet.Age); }
///     };
///
/// A member given as a temporary is written for information and not read back.
template <class T>
struct StoredForm;

/// The compact JSON in which collections and their records are stored: `{"10":25,"20":3}`, `[3,5,8]`.
/// Reading throws `SaveFormatError` for a value that does not fit its type.
class Serializer {
public:
    /// How the keys of a map over an enumeration are written. Either form is read.
    enum class Keys { Numbers, Names };

    static void Write(std::string& out, bool value);
    static void Write(std::string& out, int value);
    static void Write(std::string& out, std::int64_t value);
    static void Write(std::string& out, float value);

    template <class T>
    static void Write(std::string& out, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(out, Enum::ToInt(value));
        } else {
            out += '{';
            StoredForm<T>::Visit(value, [&out](std::string_view name, const auto& member) {
                Separate(out);
                out.append("\"").append(name).append("\":");
                Write(out, member);
            });
            out += '}';
        }
    }

    template <class T>
    static void Write(std::string& out, const std::shared_ptr<T>& record) {
        if (record) {
            Write(out, *record);
        } else {
            out += "null";
        }
    }

    template <class T>
    static void Write(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (const T& element : list) {
            Separate(out);
            Write(out, element);
        }
        out += ']';
    }

    template <class Key, class Value>
    static void Write(std::string& out, const OrderedMap<Key, Value>& map, Keys keys = Keys::Numbers) {
        out += '{';
        for (const auto& [key, value] : map) {
            Separate(out);
            out += '"';
            WriteKey(out, key, keys);
            out += "\":";
            Write(out, value);
        }
        out += '}';
    }

    static void Read(const SaveValue& json, bool& value);
    static void Read(const SaveValue& json, int& value);
    static void Read(const SaveValue& json, std::int64_t& value);
    static void Read(const SaveValue& json, float& value);

    /// A record's members are matched without regard to case; one that is missing or null keeps its value.
    template <class T>
    static void Read(const SaveValue& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<int>(json));
        } else {
            StoredForm<T>::Visit(value, [&json]<class Member>(std::string_view name, Member&& member) {
                if constexpr (std::is_lvalue_reference_v<Member>) {
                    if (const SaveValue* stored = FindMember(json, name)) {
                        Read(*stored, member);
                    }
                }
            });
        }
    }

    template <class T>
    static void Read(const SaveValue& json, std::shared_ptr<T>& record) {
        record = json.kind == SaveValue::Kind::Null ? nullptr : std::make_shared<T>(Read<T>(json));
    }

    template <class T>
    static void Read(const SaveValue& json, std::vector<T>& list) {
        list.clear();
        for (const SaveValue& element : json.Elements()) {
            Read(element, list.emplace_back());
        }
    }

    /// An entry that holds null is left out, so that nobody has to test a map's records.
    template <class Key, class Value>
    static void Read(const SaveValue& json, OrderedMap<Key, Value>& map) {
        map.Clear();
        for (const SaveValue& member : json.Members()) {
            if (member.kind != SaveValue::Kind::Null) {
                Read(member, map[ReadKey<Key>(member.name)]);
            }
        }
    }

private:
    template <class T>
    static T Read(const SaveValue& json) {
        T value{};
        Read(json, value);
        return value;
    }

    template <class Key>
    static void WriteKey(std::string& out, Key key, Keys keys) {
        if constexpr (Enum::Described<Key>) {
            if (keys == Keys::Names) {
                out += Enum::ToString(key);
                return;
            }
        }
        Write(out, key);
    }

    template <class Key>
    static Key ReadKey(std::string_view name) {
        if constexpr (Enum::Described<Key>) {
            if (const auto named = Enum::Parse<Key>(name)) {
                return *named;
            }
        }
        return static_cast<Key>(ParseKey(name));
    }

    /// Puts a comma before every element or member but the first.
    static void Separate(std::string& out);
    static int ParseKey(std::string_view name);
    static const SaveValue* FindMember(const SaveValue& record, std::string_view name);
};

}  // namespace Zentoria::SaveData
