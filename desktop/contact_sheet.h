// A contact sheet: pictures side by side in rows, each scaled down to a tile with a caption
// under it, and a title above them all. The demo makes the gallery of the stages with it.
#pragma once

#include <string>
#include <vector>

namespace desktop {

struct SheetTile {
  // A PNG file; empty (or unreadable): a plain grey tile that says what stands in for it.
  std::string picture;
  std::string caption;
  std::string standIn;
};

// Writes the sheet as PNG; the reason when it cannot.
std::string writeContactSheet(const std::string& title, const std::vector<SheetTile>& tiles,
                              int columns, const std::string& path);

}  // namespace desktop
