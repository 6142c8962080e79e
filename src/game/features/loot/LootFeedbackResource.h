#pragma once

#include "game/features/resources/IdleResourceVO.h"
#include "game/features/resources/ResourceVO.h"

#include <memory>
#include <string>

namespace Zavrinto::Game {

/// What one flying item carries. The item and its target share it.
class LootFeedbackResource {
public:
    virtual ~LootFeedbackResource() = default;

    /// Null for a resource that the design data does not know.
    virtual const ResourceDefinition* Definition() const = 0;
    /// Empty without a definition.
    std::string DefinitionId() const;
    /// The item's label, as rich text.
    virtual std::string AmountText() const = 0;
    virtual bool Positive() const = 0;
};
using LootFeedbackResourcePtr = std::shared_ptr<const LootFeedbackResource>;

/// An item of one of the player's integer resources.
class LootFeedbackRegularResourceAdapter final : public LootFeedbackResource {
public:
    explicit LootFeedbackRegularResourceAdapter(ResourceVO resource) : _resource(std::move(resource)) {}

    const ResourceVO& Resource() const { return _resource; }
    const ResourceDefinition* Definition() const override { return _resource.ResourceDefinition; }
    std::string AmountText() const override;
    bool Positive() const override { return _resource.Amount > 0; }

private:
    ResourceVO _resource;
};

/// An item of a quarter's idle currency.
class LootFeedbackIdleResourceAdapter final : public LootFeedbackResource {
public:
    explicit LootFeedbackIdleResourceAdapter(IdleResourceVO resource) : _resource(resource) {}

    const IdleResourceVO& Resource() const { return _resource; }
    const ResourceDefinition* Definition() const override { return _resource.Definition; }
    std::string AmountText() const override;
    bool Positive() const override { return _resource.Amount > Modules::IdleNumber::Zero; }

private:
    IdleResourceVO _resource;
};

} // namespace Zavrinto::Game
