#pragma once

#include <concepts>

namespace Zavrinto::Core {

/// Marks a hub message: a small copyable struct. Because of this base, fill one by field name:
/// `hub.Publish(QuarterMessages::QuarterSelectedMessage{.Quarter = quarter})`.
struct IMessage {};

template <class T>
concept HubMessage = std::derived_from<T, IMessage>;

} // namespace Zavrinto::Core
