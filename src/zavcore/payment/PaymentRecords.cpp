/*
 * Turns the payment records into JSON through the field lists in PaymentJson.h, which only source
 * files include.
 */
#include "zavcore/payment/PaymentRecords.h"

#include "zavcore/payment/PaymentJson.h"

namespace Zavrinto::Core {

std::string PaymentConfiguration::ToJson() const
{
    return Json::Serialize(*this);
}

std::string PaymentProduct::ToJson() const
{
    return Json::Serialize(*this);
}

std::string PaymentProductIdList::ToJson() const
{
    return Json::Serialize(*this);
}

std::string PaymentPurchase::ToJson() const
{
    return Json::Serialize(*this);
}

std::string PaymentPurchase::ToJsonWithoutTokens() const
{
    Json::Node purchase = Json::ToNode(*this);
    // Erases from the node, which is separate from the record, so the purchase itself keeps both
    // tokens.
    purchase["Session"].erase("Token");
    purchase["ProviderReceipt"].erase("Token");
    return Json::ToText(purchase);
}

std::string PaymentError::ToJson() const
{
    return Json::Serialize(*this);
}

} // namespace Zavrinto::Core
