// The include check: which folder of the tree may include which. The layers are stacked from
// the engine up and each includes only itself and what lies below it; the stage kit includes no
// stage and no stage includes another; tools, tests and benchmarks are included by nobody else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One line per include that breaks a rule, as "path:line: includes target", in path order.
std::vector<std::string> forbiddenIncludes(const std::filesystem::path& root);

}  // namespace layers
