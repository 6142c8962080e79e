/*
 * Declares the payment log tags as one group, of which NativeWrapperMock uses Payment_Purchase to
 * report a purchase that it refuses because another one is still open.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(LoggerPayment, "Com.Zavrinto.Core.Frontend.Logger.LoggerPayment", Payment_Connection,
                    Payment_ProductsRequest, Payment_Purchase, Payment_PendingPurchase, Payment_Tracking,
                    Payment_Session, Payment_NativeConnection, Payment_NativeProductsRequest, Payment_NativePurchase,
                    Payment_NativePendingPurchase, Payment_NativeTracking, Payment_NativeSession,
                    Payment_NativeJsonSerialization);

} // namespace Zavrinto::Core
