/*
 * Copies the identifier of each product in the given order, duplicates included; an empty list
 * gives an empty result.
 */
#include "zavcore/shop/ShopHelpers.h"

namespace Zavrinto::Core {

std::vector<std::string> ShopHelpers::ConvertPaymentProductsIntoProductIds(const std::vector<PaymentProduct>& products)
{
    std::vector<std::string> productIds;
    for (const PaymentProduct& product : products)
        productIds.push_back(product.ProductIdentifier);
    return productIds;
}

} // namespace Zavrinto::Core
