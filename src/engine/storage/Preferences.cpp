/*
 * Keeps all preferences in one JSON object in memory, which a global Store reads from disk when it
 * is constructed. The free functions pass through to that Store; changes only mark it, and Save
 * writes the whole object when it is marked.
 */
#include "engine/storage/Preferences.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::ordered_json;

class Store final : public Owner {
public:
    Store() : _path(Files::PersistentDataPath() / "preferences.json")
    {
        // Subscribed before the early return, so that changes are also saved when no file exists
        // yet.
        Runtime::Current().On(FramePhase::EndOfFrame).Add(this, &Store::Save);
        const auto text = Files::Read(_path);
        if (!text)
            return;
        // With exceptions off, broken text gives a discarded value, which fails the object test
        // just as an array would.
        Json stored = Json::parse(*text, nullptr, false);
        if (stored.is_object())
            _values = std::move(stored);
        else
            Log::Error("The preferences in " + _path.string() + " are damaged; using the defaults.");
    }

    // Catches changes made since the last end of frame.
    ~Store() override { Save(); }

    /// Null when the key is absent.
    const Json& Get(std::string_view key) const
    {
        // A default Json is null, which is what HasKey tests for; a null stored in the file
        // therefore counts as absent too.
        static const Json absent;
        const auto found = _values.find(std::string(key));
        return found == _values.end() ? absent : *found;
    }

    void Set(std::string_view key, Json value)
    {
        // JSON numbers 1 and 1.0 compare equal. Without the type test, SetFloat of 1 over a stored
        // integer 1 would be dropped, and GetFloat would go on giving its fallback.
        if (Get(key) == value && Get(key).is_number_float() == value.is_number_float())
            return;
        _values[std::string(key)] = std::move(value);
        _changed = true;
    }

    // Deleting an absent key must not clear the mark of an earlier change, hence the |=.
    void Delete(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

    void Clear()
    {
        _values.clear();
        _changed = true;
    }

    void Save()
    {
        // Unchanged frames write nothing. Invalid UTF-8 in a string is replaced on output, where
        // the default handler would throw.
        if (std::exchange(_changed, false))
            RunGuarded(
                [&] { Files::WriteAtomically(_path, _values.dump(2, ' ', false, Json::error_handler_t::replace)); });
    }

private:
    std::filesystem::path _path;
    Json _values = Json::object();
    bool _changed = false;
};

} // namespace

bool HasKey(std::string_view key)
{
    return !Global<Store>().Get(key).is_null();
}

int GetInt(std::string_view key, int fallback)
{
    const Json& value = Global<Store>().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Json& value = Global<Store>().Get(key);
    // A whole float such as 2 is written as 2.0, so it is still a float after a restart.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string fallback)
{
    const Json& value = Global<Store>().Get(key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

void SetInt(std::string_view key, int value)
{
    Global<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Global<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string value)
{
    Global<Store>().Set(key, std::move(value));
}

void DeleteKey(std::string_view key)
{
    Global<Store>().Delete(key);
}

void DeleteAll()
{
    Global<Store>().Clear();
}

void Save()
{
    Global<Store>().Save();
}

} // namespace Engine::Preferences
