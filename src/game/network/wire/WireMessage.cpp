/*
 * Implements the operations that work on a message through its base class and descriptor, without
 * knowing the generated type.
 */
#include "game/network/wire/WireMessage.h"

#include <utility>

#include <fmt/format.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

namespace Zavrinto::Game::Wire {

// The prefix is the one that PackFrom writes by default, so both ways of naming a type agree.
std::string TypeUrl(const MessageType& type)
{
    return "type.googleapis.com/" + type.full_name();
}

google::protobuf::Any Pack(const Message& message)
{
    google::protobuf::Any any;
    any.PackFrom(message);
    return any;
}

void ParseInto(Message& message, std::string_view bytes)
{
    // The parser takes its length as an int, so a larger size is refused before the cast could
    // change it.
    const bool fits = std::in_range<int>(bytes.size());
    if (!fits || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw WireFormatError(fmt::format("The {} bytes are not a valid {}.", bytes.size(), message.GetTypeName()));
}

std::unique_ptr<Message> Clone(const Message& message)
{
    // New gives an empty message of the same dynamic type, which the caller must own.
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

bool Equals(const Message& left, const Message& right)
{
    // Field-by-field comparison needs one common descriptor, so different types are settled first.
    if (left.GetDescriptor() != right.GetDescriptor())
        return false;

    // A message read back from its own bytes must equal the one written, NaN amounts included.
    google::protobuf::util::DefaultFieldComparator numbers;
    numbers.set_treat_nan_as_equal(true);
    google::protobuf::util::MessageDifferencer differencer;
    // The differencer keeps only the pointer, so the comparator is declared before it and
    // destroyed after it.
    differencer.set_field_comparator(&numbers);
    return differencer.Compare(left, right);
}

} // namespace Zavrinto::Game::Wire
