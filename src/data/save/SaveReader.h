#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/save/Serializer.h"

namespace Zentoria::SaveData {

/// Reads one object of a save document, as `SaveWriter` writes it. What is unreadable throws `SaveFormatError`.
class SaveReader {
public:
    /// The value must outlive the reader.
    explicit SaveReader(const SaveValue& object) : _members(&object.Members()) {}

    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // A member that is absent gives `missing`; one whose text does not convert gives 0.
    int Int(std::string_view key, int missing = 0) const;
    std::int64_t Long(std::string_view key, std::int64_t missing = 0) const;
    float Float(std::string_view key, float missing = 0.0f) const;

    /// The objects of an array, without its nulls; none when the member is absent or no array.
    std::vector<SaveReader> Array(std::string_view key) const;

    /// Replaces the collection with one that the document must hold.
    template <class Collection>
    void ReadRequired(std::string_view key, Collection& collection) const {
        try {
            Serializer::Read(ParseCollection(key), collection);
        } catch (const SaveFormatError& error) {
            throw SaveFormatError(fmt::format("\"{}\": {}", key, error.what()));
        }
    }

    template <class Collection>
    void ReadIfPresent(std::string_view key, Collection& collection) const {
        if (Has(key)) {
            ReadRequired(key, collection);
        }
    }

private:
    const SaveValue* Find(std::string_view key) const;
    SaveValue ParseCollection(std::string_view key) const;
    template <class Number>
    Number Scalar(std::string_view key, Number missing) const;

    const std::vector<SaveValue>* _members;
};

}  // namespace Zentoria::SaveData
