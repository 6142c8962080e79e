/*
 * Offers a conversion from product records to the plain list of their identifiers.
 */
#pragma once

#include "zavcore/payment/PaymentRecords.h"

namespace Zavrinto::Core {

namespace ShopHelpers {

std::vector<std::string> ConvertPaymentProductsIntoProductIds(const std::vector<PaymentProduct>& products);

} // namespace ShopHelpers

} // namespace Zavrinto::Core
