/*
 * Opens a window with an SDL renderer and closes both again. Opening starts the video subsystem,
 * then makes the window, then the renderer, falling back to software when no accelerated one can
 * be had. A failure at any step is logged and gives null. The renderer is also probed for custom
 * blend factors, and the answer is kept in the device.
 */
#include "engine/render/sdl_device.h"

#include <cstring>

#include "engine/log.h"

namespace eng {

namespace {
// Custom blend factors are what the erasing brushes need; the software renderer refuses them.
bool acceptsBlendFactors(SDL_Renderer* r) {
  SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  // Keeps the target times one minus the source, per channel: a source of 255 leaves 0, a source
  // of 0 changes nothing.
  const SDL_BlendMode erase = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const bool ok = SDL_SetTextureBlendMode(probe, erase) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

bool initVideo(bool headless) {
  if (headless) {
    // The driver is chosen when the video subsystem starts, so the hint cannot move one that is
    // already running; that case only warns.
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (current && std::strcmp(current, "offscreen") != 0)
      logf(LogLevel::Warn, "render", "headless window on the already running '%s' video driver",
           current);
    else
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // SDL counts these starts, so each success needs one SDL_QuitSubSystem, which the device's
  // destructor makes.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  logf(LogLevel::Error, "render", "cannot start SDL video: %s", SDL_GetError());
  return false;
}
}  // namespace

std::shared_ptr<SdlDevice> SdlDevice::open(int w, int h, bool headless, const char* title) {
  if (!initVideo(headless)) return nullptr;
  // Made only after video has started: from here an early return destroys the device, which undoes
  // the start and frees what was opened.
  std::shared_ptr<SdlDevice> d(new SdlDevice);
  // SDL reads this hint as each texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 shown = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // On a high-density screen the drawable has more pixels than the window has points: the game
  // draws at the pixels so that text and pictures stay sharp.
  d->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | shown);
  if (!d->window_) {
    logf(LogLevel::Error, "render", "cannot open a %dx%d window: %s", w, h, SDL_GetError());
    return nullptr;
  }
  // A hidden window has no display to keep pace with, so presenting does not wait for one.
  const Uint32 vsync = headless ? 0 : SDL_RENDERER_PRESENTVSYNC;
  d->renderer_ = SDL_CreateRenderer(d->window_, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (!d->renderer_)
    d->renderer_ =
        SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!d->renderer_) {
    logf(LogLevel::Error, "render", "cannot create an SDL renderer: %s", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(d->renderer_, &info);
  d->blendFactors_ = acceptsBlendFactors(d->renderer_);
  logf(LogLevel::Info, "render", "drawing with SDL's %s renderer on the %s video driver", info.name,
       SDL_GetCurrentVideoDriver());
  // Not a failure: the device is still returned, and blendFactors_ records the limit.
  if (!d->blendFactors_)
    logf(LogLevel::Warn, "render",
         "the %s renderer cannot mix with custom blend factors: erasing brushes and particle "
         "blends will not draw correctly (install Mesa's OpenGL drivers)",
         info.name);
  return d;
}

// The renderer goes before the window it draws to, and the subsystem last. Either pointer may be
// null after an open that failed halfway.
SdlDevice::~SdlDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace eng
