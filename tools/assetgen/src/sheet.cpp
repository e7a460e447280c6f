/*
 * Draws contact sheets of a manifest's pictures. WriteSheets sorts the picture entries into groups
 * and hands each group to WriteSheet, which renders the entries one by one into a grid of
 * captioned cells and saves a PNG. A picture that fails to render keeps its cell and caption over
 * a bare checkerboard, so it shows as a gap and does not stop the sheet.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "generate.h"

namespace assetgen {
namespace {

constexpr int kCell = 200;
constexpr int kThumb = 176;
constexpr int kCaption = 30;

// Two pale greys in an 8 by 8 pattern, so the transparent parts of a picture drawn on top can be
// told from white ones.
void Checker(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      double g = (i + j) % 2 ? .86 : .95;
      cairo_set_source_rgb(cr, g, g, g);
      cairo_rectangle(cr, x + i * s / 8, y + j * s / 8, s / 8, s / 8);
      cairo_fill(cr);
    }
}

bool WriteSheet(const std::vector<const Entry*>& pics, const std::string& title,
                const std::string& path) {
  // a roughly square sheet, so a large group stays readable when zoomed
  int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(pics.size()))), 8, 16);
  // Rounds up so a part-filled last row gets space: 130 pictures give 12 columns and (130 + 11) /
  // 12 = 11 rows.
  int rows = static_cast<int>((pics.size() + columns - 1) / columns);
  int head = 50;
  Canvas sheet(columns * kCell, head + rows * (kCell + kCaption));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  sheet.Label(title + " (" + std::to_string(pics.size()) + " pictures)", sheet.width() / 2.0, 25,
              26, ColorByName("charcoal"));
  for (size_t i = 0; i < pics.size(); ++i) {
    const Entry& e = *pics[i];
    double x = (i % columns) * kCell + (kCell - kThumb) / 2.0;
    // The whole-number division picks the row. Within its 230 pixels the thumbnail ends at 182 and
    // the caption baselines fall at 196 and 209.
    double y = head + (i / columns) * (kCell + kCaption) + 6;
    Checker(cr, x, y, kThumb);
    std::string error;
    auto cv = RenderPicture(e, error);
    if (cv) {
      // Shrinks to fit but never enlarges: 352x176 is drawn at half size, 88 high with 44 pixels
      // free above and below, while 64x64 stays as it is.
      double s = std::min(1.0, kThumb / static_cast<double>(std::max(e.width, e.height)));
      // Without the save and restore, the shift and scale would carry over to the captions and
      // later cells.
      cairo_save(cr);
      cairo_translate(cr, x + (kThumb - e.width * s) / 2, y + (kThumb - e.height * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, cv->surface(), 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    std::string size = std::to_string(e.width) + "x" + std::to_string(e.height);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    double fs = sheet.FitText(e.name, 13, kCell - 6);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fs);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, e.name.c_str(), &ext);
    cairo_set_source_rgb(cr, .1, .1, .1);
    cairo_move_to(cr, x + kThumb / 2.0 - ext.x_advance / 2, y + kThumb + 14);
    cairo_show_text(cr, e.name.c_str());
    cairo_set_font_size(cr, 11);
    cairo_text_extents(cr, size.c_str(), &ext);
    cairo_set_source_rgb(cr, .45, .45, .45);
    cairo_move_to(cr, x + kThumb / 2.0 - ext.x_advance / 2, y + kThumb + 27);
    cairo_show_text(cr, size.c_str());
  }
  return cairo_surface_write_to_png(sheet.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::string> WriteSheets(const Manifest& m, const std::string& file,
                                     const std::string& group) {
  std::map<std::string, std::vector<const Entry*>> groups;
  // An empty `group` takes them all. A group enters the map only with its first picture, so no
  // sheet is ever empty.
  for (const auto& e : m.entries)
    if (e.type == FileType::kPicture && (group.empty() || e.group == group))
      groups[e.group].push_back(&e);
  std::filesystem::path base(file);
  std::vector<std::string> written;
  for (const auto& [g, pics] : groups) {
    // The extension of `file` is dropped: "out/sheet.png" and group "food" give
    // "out/sheet-food.png".
    auto path = base.parent_path() / (base.stem().string() + "-" + g + ".png");
    if (WriteSheet(pics, g, path.string())) written.push_back(path.string());
  }
  return written;
}

}  // namespace assetgen
