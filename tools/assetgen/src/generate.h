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

// The pack's index of picture sizes, beside the pictures.
constexpr const char* kPictureSizesFile = "picture-sizes.txt";

// Generates every entry into `out_dir`, writes the index of picture sizes and removes files of
// earlier runs that the manifest no longer names. Returns the error messages (empty on
// success).
std::vector<std::string> GeneratePack(const Manifest& m, const std::string& out_dir, int jobs);

}  // namespace assetgen
