// Any bytes as a picture file: decoding refuses them or gives a picture within the size limits.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  const eng::PicturePtr p = eng::decodePicture({reinterpret_cast<const char*>(data), size}, why);
  if (!p) return 0;
  if (p->width() < 1 || p->width() > eng::kMaxPictureSide || p->height() < 1 ||
      p->height() > eng::kMaxPictureSide || long(p->width()) * p->height() > eng::kMaxPicturePixels)
    __builtin_trap();
  return 0;
}
