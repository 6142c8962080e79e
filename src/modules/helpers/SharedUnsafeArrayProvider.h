#pragma once

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Zavrinto::Modules {

class IUnsafeArrayHelper {
public:
    virtual ~IUnsafeArrayHelper() = default;
};

/// One block of memory, written as an array and read as a list of its first entries.
template <class T>
class UnsafeArrayHelper final : public IUnsafeArrayHelper {
public:
    void Initialize(int capacity)
    {
        _storage = std::vector<T>(capacity);
        _count = 0;
    }

    std::span<T> Arr() { return _storage; }
    std::span<T> List() { return Arr().first(_count); }

    void SetCount(std::size_t count)
    {
        if (count > _storage.size())
            throw std::out_of_range("The count is beyond the array's capacity.");
        _count = count;
    }

private:
    std::vector<T> _storage;
    std::size_t _count = 0;
};

/// Owns named buffers for mesh data, each made on the first request and then shared by everyone who names it.
class SharedUnsafeArrayProvider final : public Engine::Component {
public:
    static constexpr int MaxVertexCount = 65535;
    static constexpr int MaxIndexCount = MaxVertexCount * 3;

    /// Throws when the id holds another element type.
    template <class T>
    UnsafeArrayHelper<T>& GetUnsafeList(const std::string& id, bool isVertexData)
    {
        std::unique_ptr<IUnsafeArrayHelper>& list = _lists[id];
        if (!list) {
            auto created = std::make_unique<UnsafeArrayHelper<T>>();
            created->Initialize(isVertexData ? MaxVertexCount : MaxIndexCount);
            list = std::move(created);
        }
        auto* typed = dynamic_cast<UnsafeArrayHelper<T>*>(list.get());
        if (!typed)
            throw Engine::InvalidOperationException("The shared array " + id + " holds another element type.");
        return *typed;
    }

private:
    std::map<std::string, std::unique_ptr<IUnsafeArrayHelper>> _lists;
};

} // namespace Zavrinto::Modules
