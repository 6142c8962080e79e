#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceVO.h"

#include <typeindex>

namespace Zavrinto::Game {

/// Reacts when a resource with one exact class of trait changes. Bind it `As<ITraitHandler>()`.
class ITraitHandler {
public:
    virtual ~ITraitHandler() = default;

    virtual std::type_index TraitType() const = 0;
    /// `resource` holds the difference, which is 0 for a push that only confirms.
    virtual void AmountChanged(const ITrait& trait, const ResourceVO& resource) = 0;
};

template <class T>
class AbstractTraitHandler : public ITraitHandler {
public:
    std::type_index TraitType() const final { return typeid(T); }
    void AmountChanged(const ITrait& trait, const ResourceVO& resource) final
    {
        AmountChanged(dynamic_cast<const T&>(trait), resource);
    }

    virtual void AmountChanged(const T& trait, const ResourceVO& resource) = 0;
};

} // namespace Zavrinto::Game
