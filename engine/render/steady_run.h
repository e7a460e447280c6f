// The screen draws a frame begins with that are the same as the last frame's (the backdrop and
// the still layers under what moves) are drawn once into a screen-sized picture, begun from the
// frame's black, and copied from it on the frames after, instead of being blended again on every
// frame. When one of them changes, the picture is redrawn from that draw on, or up to it; the
// pixels are the ones drawing them one by one gives.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

struct ScreenDraw {
  SDL_Texture* texture = nullptr;  // null for a plain colour
  uint64_t upload = 0;             // which upload the texture holds, 0 for a plain colour
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices;  // in the screen's pixels
  float pixels = 0;                  // of the screen its bounds cover

  bool sameAs(const ScreenDraw& other) const;
};

class SteadyRun {
 public:
  struct Painter {
    std::function<void(const ScreenDraw&)> draw;  // onto what is bound, as on the screen
    std::function<void(const ScreenDraw&)> skip;  // a draw copied from the picture instead
    // Whether a draw already looks as it will on the frames after (its resample is made).
    std::function<bool(const ScreenDraw&)> settled;
    std::function<void(SDL_Texture*)> bind;  // a texture as the screen, null the screen
    std::function<void()> restore;           // back to the target being drawn into
  };
  SteadyRun(SDL_Renderer* sdl, Painter painter) : sdl_(sdl), painter_(std::move(painter)) {}
  ~SteadyRun();
  SteadyRun(const SteadyRun&) = delete;
  SteadyRun& operator=(const SteadyRun&) = delete;

  // Off, every draw is drawn as it comes and the picture is let go.
  void setEnabled(bool on);
  // True when the screen draw is held for the run; false when the caller draws it now,
  // everything held having been drawn first.
  bool hold(const ScreenDraw& draw);
  // Draws what is held; nothing after it joins the run this frame (a draw of another target's
  // pixels, or one whose blend reads the screen's alpha, which the picture does not keep).
  void close();
  // Draws what is held, before the screen is read or the texture of a held draw replaced.
  void settle();
  void beginFrame();
  void endFrame();

 private:
  void record(const ScreenDraw& draw);
  bool worthCaching(size_t count) const;
  size_t refreshPicture(size_t count);
  bool preparePicture();
  void dropPicture();

  SDL_Renderer* sdl_;
  Painter painter_;
  bool enabled_ = true;
  std::vector<ScreenDraw> last_, now_;  // the screen draws of the last frame and of this one
  size_t nowCount_ = 0;                 // entries of now_ in use (the rest keep their memory)
  bool holding_ = false;                // this frame's draws still match the last frame's
  bool recording_ = false;              // this frame's draws are kept for the next frame
  SDL_Texture* picture_ = nullptr;
  int pictureW_ = 0, pictureH_ = 0;
  size_t cached_ = 0;         // the first draws of the last frame the picture holds
  size_t heldLastFrame_ = 0;  // how many draws the last frame held
};

}  // namespace eng
