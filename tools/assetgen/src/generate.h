// Writes the pack: every manifest entry to its file, in parallel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace assetgen {

// Draws a picture entry at its stated size; nullptr (and a message) for an unknown kind.
std::unique_ptr<Canvas> RenderPicture(const Entry& e, std::string& error);

// Generates every entry into `out_dir` and removes files of earlier runs that the manifest no
// longer names. Returns the error messages (empty on success).
std::vector<std::string> GeneratePack(const Manifest& m, const std::string& out_dir, int jobs);

}  // namespace assetgen
