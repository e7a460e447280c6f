// Pictures shown upright at a size other than their own (every picture of a squeezed layer) are
// filtered down to the pixels they cover on every frame. While such a draw stays the same from
// one frame to the next, it is resampled once into a texture of exactly those pixels and then
// copied pixel for pixel, which a software rasteriser does many times faster than filtering.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace eng {

class SteadyResamples {
 public:
  explicit SteadyResamples(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~SteadyResamples();
  SteadyResamples(const SteadyResamples&) = delete;
  SteadyResamples& operator=(const SteadyResamples&) = delete;

  // The texture to copy pixel for pixel to `to`, upright and unscaled, instead of drawing `quad`
  // (six pixel-space vertices on the screen) with `source` (whose upload is numbered `upload`);
  // only the part within the screen's drawn area is kept. Null when the draw is drawn as it
  // is: not an upright rectangle of one colour, already pixel for pixel, new this frame, or
  // past what the resamples may hold (a few screens' worth of pixels). A frame makes about a
  // screen's worth of new resamples at most; the rest wait for the frames after.
  SDL_Texture* replacement(SDL_Texture* source, uint64_t upload,
                           const std::vector<SDL_Vertex>& quad, const SDL_Rect& area, SDL_Rect& to);
  // Whether the draw already shows as it will from now on while it stays the same: it is never
  // resampled, or its resample is made.
  bool settled(SDL_Texture* source, uint64_t upload, const std::vector<SDL_Vertex>& quad,
               const SDL_Rect& area);
  // Lets go of the resamples this frame did not draw.
  void endFrame();

 private:
  struct Key {
    uint64_t upload;
    float u0, v0, u1, v1;  // the picture's part, at the rectangle's top-left and bottom-right
    int width, height;     // pixels it covers
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;  // null until the draw is seen on a second frame
    bool drawn = true;               // asked for this frame
  };
  // Null for a draw that is never resampled; `to` is where its resample would be copied.
  std::optional<Key> keyFor(SDL_Texture* source, uint64_t upload,
                            const std::vector<SDL_Vertex>& quad, const SDL_Rect& area,
                            SDL_Rect& to);
  SDL_Texture* resample(SDL_Texture* source, const Key& key);
  void destroy(Entry& entry, const Key& key);

  SDL_Renderer* sdl_;
  std::map<Key, Entry> entries_;
  size_t bytes_ = 0;          // held by the resamples' textures
  size_t madeThisFrame_ = 0;  // bytes of the resamples made this frame
};

}  // namespace eng
