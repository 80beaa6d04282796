#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that is walked in insertion order. Overwriting keeps an entry's place, and a new entry takes the most
/// recently freed place. Adding may move the values: hold no pointer or iterator across a callback.
template <class Key, class Value>
class OrderedMap {
    struct Place {
        std::optional<std::pair<Key, Value>> entry;
        int next = -1;  ///< The next place of the same bucket, or of the free list.
    };

    template <class PlaceType, class Entry>
    class Cursor {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Cursor() = default;
        Cursor(PlaceType* at, PlaceType* end) : _at(at), _end(end) { SkipFree(); }

        Entry& operator*() const { return *_at->entry; }
        Entry* operator->() const { return &*_at->entry; }
        Cursor& operator++() {
            ++_at;
            SkipFree();
            return *this;
        }
        Cursor operator++(int) {
            const Cursor before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Cursor& other) const { return _at == other._at; }

    private:
        void SkipFree() {
            while (_at != _end && !_at->entry) {
                ++_at;
            }
        }

        PlaceType* _at = nullptr;
        PlaceType* _end = nullptr;
    };

public:
    /// Text keys are looked up by view, without making a string.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using iterator = Cursor<Place, std::pair<Key, Value>>;
    using const_iterator = Cursor<const Place, const std::pair<Key, Value>>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    int Count() const { return _buckets.empty() ? 0 : _count; }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const KeyView& key) const { return PlaceOf(key) >= 0; }

    /// The value, or null.
    const Value* Find(const KeyView& key) const {
        const int place = PlaceOf(key);
        return place >= 0 ? &_places[place].entry->second : nullptr;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the const overload, on a map that is not const.
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The value; throws when there is none.
    const Value& At(const KeyView& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The key is not in the map");
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the const overload, on a map that is not const.
    Value& At(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const KeyView& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    /// The value, added with its default when missing.
    Value& operator[](const KeyView& key) {
        Value* value = Find(key);
        return value != nullptr ? *value : Insert(Key(key), Value());
    }

    /// Adds or overwrites.
    void Set(const KeyView& key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
        } else {
            Insert(Key(key), std::move(value));
        }
    }

    /// Adds, unless the key is present.
    bool TryAdd(const KeyView& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Insert(Key(key), std::move(value));
        return true;
    }

    bool Remove(const KeyView& key) {
        const int place = PlaceOf(key);
        if (place < 0) {
            return false;
        }
        int* link = &_buckets[BucketOf(key)];
        while (*link != place) {
            link = &_places[*link].next;
        }
        *link = std::exchange(_places[place].next, _firstFree);
        _firstFree = place;
        --_count;
        _places[place].entry.reset();
        return true;
    }

    void Clear() {
        _places.clear();
        _buckets.clear();
    }

    /// A copy of the keys, for walks during which the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(Count());
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    iterator begin() { return {_places.data(), _places.data() + _places.size()}; }
    iterator end() { return {_places.data() + _places.size(), _places.data() + _places.size()}; }
    const_iterator begin() const { return {_places.data(), _places.data() + _places.size()}; }
    const_iterator end() const { return {_places.data() + _places.size(), _places.data() + _places.size()}; }

private:
    std::size_t BucketOf(const KeyView& key) const {
        constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;  // Spreads keys whose low bits are alike.
        return (std::hash<KeyView>()(key) * golden >> 32) & (_buckets.size() - 1);
    }

    int PlaceOf(const KeyView& key) const {
        int place = _buckets.empty() ? -1 : _buckets[BucketOf(key)];
        while (place >= 0 && !(_places[place].entry->first == key)) {
            place = _places[place].next;
        }
        return place;
    }

    Value& Insert(Key key, Value value) {
        if (_buckets.empty()) {
            _count = 0;
            _firstFree = -1;
        }
        int place = _firstFree;
        if (place >= 0) {
            _firstFree = _places[place].next;
        } else {
            place = _count;
            if (_places.size() == _buckets.size()) {
                _buckets.assign(_buckets.empty() ? 8 : _buckets.size() * 2, -1);
                for (int each = 0; each < _count; ++each) {
                    Link(each);
                }
            }
            _places.emplace_back();
        }
        _places[place].entry.emplace(std::move(key), std::move(value));
        Link(place);
        ++_count;
        return _places[place].entry->second;
    }

    void Link(int place) {
        _places[place].next = std::exchange(_buckets[BucketOf(_places[place].entry->first)], place);
    }

    std::vector<Place> _places;
    std::vector<int> _buckets;  ///< Empty in a new, cleared or moved-from map; the two fields below are void then.
    int _firstFree = -1;
    int _count = 0;
};

}  // namespace Engine
