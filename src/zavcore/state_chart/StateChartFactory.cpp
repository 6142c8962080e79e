/*
 * Creates state charts and the events that drive them, building an event's text from its name and
 * the caller's file.
 */
#include "zavcore/state_chart/StateChartFactory.h"

#include "engine/core/Strings.h"
#include "zavcore/state_chart/impl/StateChart.h"

#include <filesystem>

namespace Zavrinto::Core {

StateChartPtr StateChartFactory::Create(std::string name, const StateChartEditDelegate& editDelegate)
{
    return std::make_shared<Charts::StateChart>(std::move(name), editDelegate);
}

StateChartEvent StateChartFactory::CreateEvent(std::string name, const std::string& callerFilePath)
{
    // For this one-character name, substr(2) below would throw out_of_range.
    if (name == "_")
        throw std::invalid_argument("An event's name needs more than an underscore.");
    if (name.starts_with('_'))
        name = Engine::Strings::ToUpper(name.substr(1, 1)) + name.substr(2);
    // The name _retry from src/Door.cpp gives the text Door~Retry.
    return {name, std::filesystem::path(callerFilePath).stem()};
}

StateChartEvent StateChartFactory::CreateEvent()
{
    // With both texts empty, the event is named by its number, such as event_7.
    return {"", ""};
}

} // namespace Zavrinto::Core
