#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Base of the stand-ins for services that would send data away. They send nothing, and note the latest calls as text.
class CallRecord {
public:
    /// The calls since the last Take, oldest first.
    std::vector<std::string> TakeCalls();

protected:
    void Record(std::string call);

private:
    std::vector<std::string> _calls;
};

} // namespace Engine
