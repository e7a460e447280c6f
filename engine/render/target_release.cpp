/*
 * Puts texture 0 where the current target texture was attached, through a framebuffer call looked
 * up at run time, and does nothing when no target is set, the renderer is not OpenGL or the call
 * cannot be found.
 */
#include "engine/render/target_release.h"

#include <cstring>

namespace eng {

namespace {
constexpr unsigned kFramebuffer = 0x8D40, kColorAttachment0 = 0x8CE0, kTexture2D = 0x0DE1;
using AttachTexture = void (*)(unsigned target, unsigned attachment, unsigned textarget,
                               unsigned texture, int level);

bool drawsWithOpenGl(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || !info.name) return false;
  return std::strncmp(info.name, "opengl", 6) == 0;  // "opengl" and "opengles2"
}
}  // namespace

void detachBoundTarget(SDL_Renderer* sdl) {
  if (!SDL_GetRenderTarget(sdl) || !drawsWithOpenGl(sdl)) return;
  auto attach = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  if (!attach)
    attach = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
  if (!attach) return;
  // Draws still queued need the texture attached, so they go out before it is taken off.
  SDL_RenderFlush(sdl);
  attach(kFramebuffer, kColorAttachment0, kTexture2D, 0, 0);  // texture 0: the kind is ignored
}

}  // namespace eng
