// What the robustness tools share: "--name N" options with defaults, and a scratch folder.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace robustness {

using Numbers = std::map<std::string, long>;

// The options given, each a whole number from 0 up; the defaults name the ones there are.
// Null (and a line on stderr) for anything else.
std::optional<Numbers> parseOptions(int argc, char** argv, Numbers defaults);

// A fresh folder under the system's temporary folder.
std::string makeTempFolder(const std::string& prefix);

}  // namespace robustness
