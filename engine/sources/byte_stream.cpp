#include "engine/sources/byte_stream.h"

#include <algorithm>

namespace eng {

namespace {
struct Shared {
  std::shared_ptr<const std::string> bytes;
  Sint64 at = 0;
};

Shared& sharedOf(SDL_RWops* s) {
  return *static_cast<Shared*>(s->hidden.unknown.data1);
}
}  // namespace

SDL_RWops* streamOver(std::shared_ptr<const std::string> bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new Shared{std::move(bytes)};
  rw->size = [](SDL_RWops* s) -> Sint64 { return Sint64(sharedOf(s).bytes->size()); };
  // As SDL's own memory streams: a seek stops at either end, and a read copies what is left
  // of a record cut short by the end but counts only whole ones.
  rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
    Shared& sh = sharedOf(s);
    const Sint64 size = Sint64(sh.bytes->size());
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? sh.at : size;
    return sh.at = std::clamp(from + offset, Sint64(0), size);
  };
  rw->read = [](SDL_RWops* s, void* out, size_t size, size_t n) -> size_t {
    Shared& sh = sharedOf(s);
    if (size == 0 || n == 0) return 0;
    const size_t left = sh.bytes->size() - size_t(sh.at);
    const size_t bytes = n > left / size ? left : size * n;
    SDL_memcpy(out, sh.bytes->data() + sh.at, bytes);
    sh.at += Sint64(bytes);
    return bytes / size;
  };
  rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t {
    SDL_SetError("an asset is read-only");
    return 0;
  };
  rw->close = [](SDL_RWops* s) -> int {
    delete &sharedOf(s);
    SDL_FreeRW(s);
    return 0;
  };
  return rw;
}

}  // namespace eng
