#pragma once

#include "engine/core/TypeName.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Zavrinto::Core {

/// Marks the record that a view is opened with. Because of this base, fill one by field name:
/// `AlertPopupUiData{.MessageText = text}`.
struct IUiData {};

/// A view was opened with another record than its presenter takes.
struct InvalidCastException : std::logic_error {
    using std::logic_error::logic_error;
};

/// Any record, or none. It is made from a record, which it takes over, or from a shared_ptr, which it shares.
/// It remembers the type that it was given as, so pass a derived record as a pointer to the one the presenter takes.
class UiDataPtr {
public:
    UiDataPtr() = default;
    UiDataPtr(std::nullptr_t) {}

    template <std::derived_from<IUiData> T>
    UiDataPtr(std::shared_ptr<T> record) : _record(std::move(record)), _type(Engine::TypeIdOf<T>())
    {}

    template <std::derived_from<IUiData> T>
    UiDataPtr(T record) : UiDataPtr(std::make_shared<T>(std::move(record)))
    {}

    explicit operator bool() const { return bool(_record); }

    /// Null when there is no record, or one of another type.
    template <class T>
    std::shared_ptr<T> As() const
    {
        return _type == Engine::TypeIdOf<T>() ? std::static_pointer_cast<T>(_record) : nullptr;
    }

    /// Null when there is no record; throws for one of another type.
    template <class T>
    std::shared_ptr<T> Cast() const
    {
        if (_record && _type != Engine::TypeIdOf<T>())
            ThrowInvalidCast(Engine::TypeIdOf<T>());
        return As<T>();
    }

private:
    [[noreturn]] void ThrowInvalidCast(Engine::TypeId wanted) const;

    std::shared_ptr<IUiData> _record;
    Engine::TypeId _type = nullptr;
};

} // namespace Zavrinto::Core
