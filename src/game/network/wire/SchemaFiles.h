#pragma once

#include <span>

namespace google::protobuf {
class FileDescriptor;
}

namespace Zavrinto::Game {

/// Every schema file that declares messages.
std::span<const google::protobuf::FileDescriptor* const> SchemaFiles();

} // namespace Zavrinto::Game
