// Contact sheets of the pack's pictures with their names, one sheet per manifest group.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// Writes "<stem>-<group>.png" beside `file` for every group (or only `group` when given);
// returns the paths written.
std::vector<std::string> WriteSheets(const Manifest& m, const std::string& file,
                                     const std::string& group);

}  // namespace assetgen
