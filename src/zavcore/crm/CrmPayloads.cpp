/*
 * Converts campaign answers from JSON to records and reports from records to JSON. Both ways run
 * through the generic record code, which finds the fields by the descriptions below. The ToString
 * texts are for people to read and play no part in what is sent.
 */
#include "zavcore/crm/CrmPayloads.h"

#include "engine/core/Format.h"
#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Core {

// These names are also the JSON keys, so renaming a field changes the wire format. A field missing
// from the list is neither read nor written.
BOOST_DESCRIBE_STRUCT(CrmContentPayload, (),
                      (id, targetId, type, acceptOnView, priority, cta, displayPoints, imageLocation, validFrom,
                       validTo))
BOOST_DESCRIBE_STRUCT(AcceptRejectShownPayload, (), (displayPoint, targetId))

std::string CrmContentPayload::ToString() const
{
    return Engine::Format("[CRM] crm content payload; acceptOnView: {0}; cta: {1}; displayPoints count: {2}; id: {3}; "
                          "imageLocation: {4}; priority: {5}; target id: {6}; type: {7}",
                          acceptOnView, cta, displayPoints.size(), id, imageLocation, priority, targetId, type);
}

CrmContentPayloadArray CrmContentPayloadArray::FromJson(std::string_view text)
{
    // An empty array gives no items, while a JSON null throws.
    return {Json::Deserialize<std::vector<CrmContentPayload>>(text)};
}

std::string CrmContentPayloadArray::ToString() const
{
    std::string text;
    for (const CrmContentPayload& item : items)
        text += item.ToString() + "\n";
    return text;
}

std::string AcceptRejectShownPayload::ToJson() const
{
    return Json::Serialize(*this);
}

} // namespace Zavrinto::Core
