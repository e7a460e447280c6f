#include "desktop/keep_gl_driver.h"

#include <dlfcn.h>

#include <climits>
#include <string>

namespace desktop {

void keepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kForGood = RTLD_NOW | RTLD_NODELETE;
  for (const char* library : {"libEGL.so.1", "libGL.so.1", "libGLX_mesa.so.0"})
    ::dlopen(library, kForGood);
  // The software renderer lies in a folder of its own beside Mesa's EGL library.
  void* mesa = ::dlopen("libEGL_mesa.so.0", kForGood);
  char folder[PATH_MAX];
  if (mesa && ::dlinfo(mesa, RTLD_DI_ORIGIN, folder) == 0)
    ::dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), kForGood);
#endif
}

}  // namespace desktop
