/*
 * Parses timed processes, constructions and the constants for skipping time. Processes and
 * constructions are both made of a start and a finish step, each with resource changes and
 * requirements, but they use separate message and definition types. A process points to its
 * constants by id, and those are filled when their own message is parsed.
 */
#include "game/design/parsers/ProcessParsers.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "game/network/wire/DtoConverterHelper.h"

namespace Zavrinto::Game {

using DtoConverterHelper::ConvertDuration;

namespace {

TimeskipConstantsDefinitionRangeDefinition ParseRange(const TimeskipConstantsRangeDefinitionDTO& dto)
{
    TimeskipConstantsDefinitionRangeDefinition range;
    range.StartTime = ConvertDuration(dto.starttime());
    // An absent maxtime reads as 0 seconds in protobuf, and then MaxTime keeps its default. A
    // maxtime of 3600 seconds is converted.
    if (dto.maxtime().seconds() != 0)
        range.MaxTime = ConvertDuration(dto.maxtime());
    range.TimeOffset = ConvertDuration(dto.timeoffset());
    range.Factor = dto.factor();
    range.Exponent = dto.exponent();
    return range;
}

} // namespace

const ProcessDefinition* ProcessDefinitionParser::Parse(const ProcessDefinitionDTO& dto) const
{
    auto& process = _parser.CreateUnkeyed<ProcessDefinition>();
    // Either step may be missing, but ParseStep requires resource changes of a step that is
    // present.
    if (dto.has_start())
        process.Start = ParseStep(dto.start());
    if (dto.has_finish())
        process.Finish = ParseStep(dto.finish());
    process.Duration = ConvertDuration(dto.duration());
    // The message holds only an id, so this may point to an object whose constants have not been
    // read yet. Code that runs during parsing should not rely on them.
    process.Timeskip = _parser.GetOrCreate<TimeskipConstantsDefinition>(dto.timeskip_definition_id());
    return &process;
}

ProcessComponentDefinition ProcessDefinitionParser::ParseStep(const ProcessComponentDefinitionDTO& dto) const
{
    RequireField(dto.has_resource_change(), dto, "resource_change");
    ProcessComponentDefinition step;
    step.ResourceChanges = ConvertChanges(dto.resource_change());
    // The requirement arrives in an envelope, so its concrete type is known only at run time; here
    // it is asked for as an IRequirement.
    step.Requirements = _parser.ParseAny<IRequirement>(dto.requirements());
    return step;
}

const ConstructionDefinition* ConstructionDefinitionParser::Parse(const ConstructionDefinitionDTO& dto) const
{
    // Unlike a process, a construction must have both steps. They are checked before the object is
    // created.
    RequireField(dto.has_start(), dto, "start");
    RequireField(dto.has_finish(), dto, "finish");
    auto& construction = _parser.CreateUnkeyed<ConstructionDefinition>();
    construction.Start = ParseStep(dto.start());
    construction.Finish = ParseStep(dto.finish());
    return &construction;
}

ConstructionComponentDefinition
ConstructionDefinitionParser::ParseStep(const ConstructionComponentDefinitionDTO& dto) const
{
    RequireField(dto.has_resource_change(), dto, "resource_change");
    ConstructionComponentDefinition step;
    step.ResourceChanges = ConvertChanges(dto.resource_change());
    step.Requirements = _parser.ParseAny<IRequirement>(dto.requirements());
    return step;
}

const TimeskipConstantsDefinition* FormulasDefinitionParser::Parse(const TimeskipConstantsDefinitionDTO& dto) const
{
    RequireField(dto.has_resource(), dto, "resource");
    auto* constants = _parser.GetOrCreate<TimeskipConstantsDefinition>(dto.definition_id());
    if (!constants)
        return nullptr;

    constants->Resource = _parser.GetOrCreate<ResourceDefinition>(dto.resource().definition_id());
    constants->TotalFactor = dto.total_factor();
    // The object is shared by id, so ranges from an earlier parse have to go before the new ones
    // are appended in message order.
    constants->Ranges.clear();
    for (const auto& range : dto.range())
        constants->Ranges.push_back(ParseRange(range));
    return constants;
}

} // namespace Zavrinto::Game
