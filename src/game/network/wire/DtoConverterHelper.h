#pragma once

#include <google/protobuf/duration.pb.h>
#include <google/protobuf/timestamp.pb.h>

#include "engine/time/DateTime.h"

/// Converts times to and from their wire forms, all in UTC and cut to whole ticks.
/// An absent field reads as an empty message, so callers need not test for it first. Reading throws WireFormatError for
/// a value outside its type's range.
namespace Zavrinto::Game::DtoConverterHelper {

/// An absent duration is zero.
Engine::TimeSpan ConvertDuration(const google::protobuf::Duration& duration);

/// For a time that may be unset: an absent one, or one at second 0, gives DateTime::MinValue.
Engine::DateTime ConvertNullable(const google::protobuf::Timestamp& timestamp);

/// For a time that should be set: as ConvertNullable, but an unset one is also logged.
Engine::DateTime Convert(const google::protobuf::Timestamp& timestamp);

/// The plain conversion, in which second 0 is the start of 1970.
Engine::DateTime ToDateTime(const google::protobuf::Timestamp& timestamp);

google::protobuf::Timestamp ToTimestamp(Engine::DateTime time);
google::protobuf::Duration ToDuration(Engine::TimeSpan span);

} // namespace Zavrinto::Game::DtoConverterHelper
