#pragma once

#include <string>

namespace YAML {
class Node;
}

namespace hk {

/// Parses a YAML document as `YAML::Load` does, and also refuses a quoted text that is never closed, which that takes
/// to run on to the end of the file. Throws a `YAML::Exception` that marks the line of the mistake.
YAML::Node LoadYaml(const std::string& text);

} // namespace hk
