#pragma once

#include "engine/core/Exceptions.h"

#include <map>
#include <vector>

namespace Zavrinto::Core {

/// A map that is stored as two parallel arrays.
template <class Key, class Value>
struct SerializableDictionary {
    /// Builds the map and releases the arrays. Of a key that occurs twice, the later value counts.
    void OnAfterDeserialize()
    {
        if (Keys.size() != Values.size())
            throw Engine::FormatException("A stored dictionary needs one value for each key.");

        Dictionary.clear();
        for (std::size_t i = 0; i < Keys.size(); ++i)
            Dictionary.insert_or_assign(std::move(Keys[i]), std::move(Values[i]));
        Keys = std::vector<Key>();
        Values = std::vector<Value>();
    }

    /// Fills the arrays in key order.
    void OnBeforeSerialize()
    {
        Keys.clear();
        Values.clear();
        for (const auto& [key, value] : Dictionary) {
            Keys.push_back(key);
            Values.push_back(value);
        }
    }

    std::map<Key, Value, std::less<>> Dictionary;
    std::vector<Key> Keys;
    std::vector<Value> Values;
};

} // namespace Zavrinto::Core
