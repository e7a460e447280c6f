#include "desktop/contact_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/picture_file.h"

namespace desktop {

namespace {
constexpr int kTileWidth = 216, kTileHeight = 288;  // a portrait screen at 9/32 of its size
constexpr int kGap = 12, kCaptionHeight = 34, kTitleHeight = 56;
constexpr int kCaptionPixels = 20, kTitlePixels = 30;
constexpr SDL_Color kInk{240, 236, 250, 255};
constexpr Uint8 kSheet[] = {34, 22, 48}, kEmptyTile[] = {70, 62, 80};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA32 means the bytes R, G, B, A in that order on any machine, which shrinkInto relies on when
// it steps four bytes per pixel.
Surface rgba(int w, int h) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

void fill(SDL_Surface* s, const SDL_Rect* area, const Uint8 (&c)[3]) {
  SDL_FillRect(s, area, SDL_MapRGBA(s->format, c[0], c[1], c[2], 255));
}

// Each tile pixel averages the block of picture pixels it covers, so thin lines and text in
// the screenshot shrink without flicker.
void shrinkInto(SDL_Surface* picture, SDL_Surface* sheet, SDL_Rect to) {
  const auto* src = static_cast<const Uint8*>(picture->pixels);
  auto* dst = static_cast<Uint8*>(sheet->pixels);
  for (int y = 0; y < to.h; ++y) {
    // From 1024 rows to 288, tile row 0 averages picture rows 0 to 2 and row 1 rows 3 to 6. The
    // max keeps at least one row when the picture is smaller than the tile, so n is never 0 in the
    // division below.
    const int y0 = y * picture->h / to.h, y1 = std::max(y0 + 1, (y + 1) * picture->h / to.h);
    for (int x = 0; x < to.w; ++x) {
      const int x0 = x * picture->w / to.w, x1 = std::max(x0 + 1, (x + 1) * picture->w / to.w);
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx, ++n) {
          const Uint8* p = src + size_t(sy) * picture->pitch + size_t(sx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
      Uint8* q = dst + size_t(to.y + y) * sheet->pitch + size_t(to.x + x) * 4;
      for (int c = 0; c < 3; ++c) q[c] = Uint8(sum[c] / n);
      q[3] = 255;
    }
  }
}

void write(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int centreX, int top) {
  // Without a font the sheet is still made, just without its text.
  if (!font || text.empty()) return;
  Surface rendered(TTF_RenderUTF8_Blended(font, text.c_str(), kInk), SDL_FreeSurface);
  if (!rendered) return;
  SDL_Rect at{centreX - rendered->w / 2, top, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, sheet, &at);
}

TTF_Font* openFont(int pixels) {
  auto& assets = eng::engine().assets();
  return assets.fonts().open({assets.sourceOf("arial.ttf"), "arial.ttf"}, pixels);
}
}  // namespace

std::string writeContactSheet(const std::string& title, const std::vector<SheetTile>& tiles,
                              int columns, const std::string& path) {
  // Rounds up: 14 tiles in 4 columns give 17 / 4 = 4 rows. The caller must pass at least one
  // column, since this divides by it.
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  const int width = kGap + columns * (kTileWidth + kGap);
  const int height = kTitleHeight + rows * (kTileHeight + kCaptionHeight + kGap);
  Surface sheet = rgba(width, height);
  if (!sheet)
    return "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture";
  fill(sheet.get(), nullptr, kSheet);
  TTF_Font* titleFont = openFont(kTitlePixels);
  TTF_Font* captionFont = openFont(kCaptionPixels);
  write(sheet.get(), titleFont, title, width / 2, (kTitleHeight - kTitlePixels) / 2 - 2);

  for (size_t i = 0; i < tiles.size(); ++i) {
    const int column = int(i) % columns, row = int(i) / columns;
    const SDL_Rect tile{kGap + column * (kTileWidth + kGap),
                        kTitleHeight + row * (kTileHeight + kCaptionHeight + kGap), kTileWidth,
                        kTileHeight};
    std::string why;
    const eng::PicturePtr loaded =
        tiles[i].picture.empty() ? nullptr : eng::loadPicture(tiles[i].picture, why);
    Surface picture(
        loaded ? SDL_ConvertSurfaceFormat(loaded->surface(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (picture) {
      // Fitted by width; a landscape screen leaves the tile's lower part empty.
      SDL_Rect fitted = tile;
      // A 1024 x 768 picture becomes 216 x 162; one taller than 3:4 is squeezed into the tile's
      // 288.
      fitted.h = std::min(kTileHeight, picture->h * kTileWidth / std::max(1, picture->w));
      fill(sheet.get(), &tile, kSheet);
      shrinkInto(picture.get(), sheet.get(), fitted);
    } else {
      fill(sheet.get(), &tile, kEmptyTile);
      write(sheet.get(), captionFont, tiles[i].standIn, tile.x + tile.w / 2,
            tile.y + (tile.h - kCaptionPixels) / 2);
    }
    write(sheet.get(), captionFont, tiles[i].caption, tile.x + tile.w / 2,
          tile.y + tile.h + (kCaptionHeight - kCaptionPixels) / 2 - 2);
  }
  // After release() sheet is null, so all drawing must come before this.
  auto picture = std::make_shared<eng::Picture>(sheet.release());
  if (!eng::savePng(*picture, path)) return "cannot write " + path;
  return "";
}

}  // namespace desktop
