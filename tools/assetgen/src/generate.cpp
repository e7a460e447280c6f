/*
 * Turns a manifest into a folder of pictures, sounds, particle settings and fonts. GeneratePack
 * first clears out stale files, then lets worker threads claim entries by index and hand each to
 * Produce, which picks the renderer or copier by the entry's type. Failures travel back as
 * strings, an empty one meaning success, so one bad entry does not stop the others. Workers share
 * the claim counter and the error list, and the latter is guarded by a mutex.
 */
#include "generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "painters.h"
#include "particles.h"
#include "sound.h"

namespace assetgen {
namespace fs = std::filesystem;
namespace {

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool WriteJpeg(const Canvas& cv, const fs::path& path) {
  // Cairo must finish pending drawing before its pixels are read directly.
  cairo_surface_flush(cv.surface());
  // The SDL surface borrows the canvas's pixels without copying, so the canvas must outlive it;
  // freeing the surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(cv.surface()), cv.pixel_width(), cv.pixel_height(), 32,
      cairo_image_surface_get_stride(cv.surface()), SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = IMG_SaveJPG(s, path.string().c_str(), 92) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::string Produce(const Entry& e, const fs::path& out) {
  const fs::path path = out / e.name;
  std::string where = e.group + ":" + std::to_string(e.line) + ": " + e.name + ": ";
  switch (e.type) {
    case FileType::kPicture: {
      std::string error;
      auto cv = RenderPicture(e, error);
      if (!cv) return where + error;
      bool ok = path.extension() == ".jpg"
                    ? WriteJpeg(*cv, path)
                    : cairo_surface_write_to_png(cv->surface(), path.string().c_str()) ==
                          CAIRO_STATUS_SUCCESS;
      return ok ? "" : where + "cannot write";
    }
    case FileType::kSound: {
      const Track sound = SynthesiseSound(e);
      // An empty track is how an unrecognised synth name shows itself here.
      if (sound.size() == 0) return where + "unknown synth '" + Params(e.params).Str("synth") + "'";
      auto mp3 = EncodeMp3(sound);
      if (mp3.empty()) return where + "MP3 encoding failed";
      return WriteFile(path, std::string(mp3.begin(), mp3.end())) ? "" : where + "cannot write";
    }
    case FileType::kParticle: {
      std::string text = ParticlePlist(e);
      if (text.empty()) return where + "unknown preset '" + Params(e.params).Str("preset") + "'";
      return WriteFile(path, text) ? "" : where + "cannot write";
    }
    case FileType::kFont: {
      std::error_code ec;
      // Overwriting lets a second run succeed over the first one's copy. The error_code form
      // reports failure without throwing; an exception leaving a worker thread would end the
      // program.
      fs::copy_file(Params(e.params).Str("source"), path, fs::copy_options::overwrite_existing, ec);
      return ec ? where + "cannot copy font: " + ec.message() : "";
    }
  }
  return where + "unknown file type";
}

// "W H NAME" a line for every picture, in name order: the engine gives a picture it cannot load
// a placeholder of this size (engine/picture_sizes.h reads it).
std::string PictureSizes(const Manifest& m) {
  // Pointers into the manifest avoid copying entries; they stay valid because it is not changed
  // here.
  std::vector<const Entry*> pictures;
  for (const auto& e : m.entries)
    if (e.type == FileType::kPicture) pictures.push_back(&e);
  std::sort(pictures.begin(), pictures.end(),
            [](const Entry* a, const Entry* b) { return a->name < b->name; });
  std::string out;
  for (const Entry* e : pictures)
    out += std::to_string(e->width) + " " + std::to_string(e->height) + " " + e->name + "\n";
  return out;
}

}  // namespace

std::unique_ptr<Canvas> RenderPicture(const Entry& e, std::string& error) {
  Painter paint = FindPainter(e.kind);
  // `error` is written only on this path, so callers test the returned pointer.
  if (!paint) {
    error = "unknown picture kind '" + e.kind + "'";
    return nullptr;
  }
  Params p(e.params);
  auto cv = std::make_unique<Canvas>(e.width, e.height, p.Num("squeeze", 1));
  paint(e, p, *cv);
  return cv;
}

std::vector<std::string> GeneratePack(const Manifest& m, const std::string& out_dir, int jobs) {
  std::vector<std::string> errors;
  // Manifest errors are reported along with later ones; the entries that are present still get
  // generated.
  for (const auto& pe : m.errors) errors.push_back(pe.where + ": " + pe.message);
  fs::path out(out_dir);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return {out_dir + ": " + ec.message()};
  std::set<std::string> names;
  // Collected before the sweep below, which spares these names and files whose type TypeOfName
  // does not recognise.
  for (const auto& e : m.entries) names.insert(e.name);
  for (const auto& f : fs::directory_iterator(out, ec))
    if (f.is_regular_file() && TypeOfName(f.path().filename().string()) &&
        !names.count(f.path().filename().string()))
      fs::remove(f.path(), ec);

  std::atomic<size_t> next{0};
  std::mutex mu;
  auto work = [&] {
    // The atomic increment gives each index to one worker. With 3 entries and 2 workers, the final
    // claims are 3 and 4, and both loops end.
    for (size_t i = next++; i < m.entries.size(); i = next++) {
      std::string err = Produce(m.entries[i], out);
      if (!err.empty()) {
        std::lock_guard lock(mu);
        errors.push_back(err);
      }
    }
  };
  std::vector<std::thread> pool;
  // Zero or negative `jobs` still gets one worker.
  for (int j = 0; j < std::max(1, jobs); ++j) pool.emplace_back(work);
  // The workers hold references to locals here, so all must finish before `errors` is read or the
  // function returns.
  for (auto& t : pool) t.join();
  if (!WriteFile(out / kPictureSizesFile, PictureSizes(m)))
    errors.push_back(std::string(kPictureSizesFile) + ": cannot write");
  std::sort(errors.begin(), errors.end());  // threads finish in any order
  return errors;
}

}  // namespace assetgen
