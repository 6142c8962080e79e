/*
 * Passes city, quarter, property and chest messages from the server to their game services. The
 * three list handlers convert one entry at a time and hand it on before reading the next, so an
 * exception part way leaves the earlier entries applied. BindCityHandlers registers the handlers
 * for injection into ProtoHandlerService, which picks one by message type.
 */
#include "game/features/chest/IChestService.h"
#include "game/features/city/ICityService.h"
#include "game/features/property/IPropertyService.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/network/converters/ChestDtoConverter.h"
#include "game/network/converters/CityDtoConverter.h"
#include "game/network/converters/PropertyDtoConverter.h"
#include "game/network/converters/QuarterDtoConverter.h"
#include "game/network/handlers/ProtoHandlers.h"
#include "schema/chest.pb.h"
#include "schema/city.pb.h"
#include "schema/property.pb.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {
namespace {

using Engine::Inject;

class ListCitiesResponseProtoHandler final : public BaseProtoHandler<ListCitiesResponse> {
    void Apply(const ListCitiesResponse& message) override
    {
        for (const CityDTO& dto : message.cities()) {
            // A null from the converter drops just this city, and the loop goes on with the rest.
            if (const CityPtr city = _converter->Convert(dto))
                _cities->UpdateCity(city);
        }
    }

    Inject<CityDtoConverter> _converter;
    Inject<ICityService> _cities;
};

class ListQuartersResponseProtoHandler final : public BaseProtoHandler<ListQuartersResponse> {
    void Apply(const ListQuartersResponse& message) override
    {
        for (const QuarterDTO& dto : message.quarters()) {
            // As with cities, a quarter that converts to null is skipped without stopping the
            // others.
            if (const QuarterPtr quarter = _converter->Convert(dto))
                _quarters->HandleUpdateQuarterResponse(quarter);
        }
    }

    Inject<QuarterDtoConverter> _converter;
    Inject<IQuarterService> _quarters;
};

class ListPropertiesResponseProtoHandler final : public BaseProtoHandler<ListPropertiesResponse> {
    void Apply(const ListPropertiesResponse& message) override
    {
        for (const PropertyDTO& dto : message.properties()) {
            // The service gets one call for each converted property, and none for an empty list.
            if (const PropertyPtr property = _converter->Convert(dto))
                _properties->HandleUpdatePropertyResponse(property);
        }
    }

    Inject<PropertyDtoConverter> _converter;
    Inject<IPropertyService> _properties;
};

class ChestsAvailablePushProtoHandler final : public BaseProtoHandler<ChestsAvailablePush> {
    void Apply(const ChestsAvailablePush& message) override
    {
        // The chests go over in a single call. The conversion finishes before that call, so if it
        // throws, the service keeps its present state.
        _chests->HandleAvailableChestsResponse(_converter->Convert(message.chests()));
    }

    Inject<ChestDtoConverter> _converter;
    Inject<IChestService> _chests;
};

/// The chest service reads this reply in its own callback.
class OpenChestResponseProtoHandler final : public BaseProtoHandler<OpenChestResponse> {
    void Apply(const OpenChestResponse&) override {}
};

} // namespace

void BindCityHandlers(Engine::Container& container)
{
    // A handler must be in this list to be bound. ProtoHandlerService ignores a type without a
    // handler, so one left out shows up as missing updates and not as an error.
    BindHandlers<ListCitiesResponseProtoHandler, ListQuartersResponseProtoHandler, ListPropertiesResponseProtoHandler,
                 ChestsAvailablePushProtoHandler, OpenChestResponseProtoHandler>(container);
}

} // namespace Zavrinto::Game
