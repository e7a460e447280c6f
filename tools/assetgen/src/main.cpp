// assetgen: builds the placeholder asset pack from the manifest, or contact sheets of it.
//   assetgen --manifest DIR --out DIR [--jobs N]
//   assetgen --manifest DIR --sheet FILE.png [--group NAME]
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>
#include <thread>

#include "generate.h"
#include "manifest.h"
#include "sheet.h"

namespace {

// Frees cairo's and fontconfig's caches, so a leak checker sees only the generator's own memory.
int Finish(int status) {
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest_dir, out_dir, sheet, group;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--manifest")
      manifest_dir = value;
    else if (flag == "--out")
      out_dir = value;
    else if (flag == "--sheet")
      sheet = value;
    else if (flag == "--group")
      group = value;
    else if (flag == "--jobs")
      jobs = std::stoi(value);
  }
  if (manifest_dir.empty() || (out_dir.empty() && sheet.empty())) {
    std::fprintf(stderr,
                 "usage: assetgen --manifest DIR (--out DIR [--jobs N] | --sheet FILE.png "
                 "[--group NAME])\n");
    return 2;
  }
  assetgen::Manifest m = assetgen::LoadManifestDir(manifest_dir);
  if (!sheet.empty()) {
    for (const auto& path : assetgen::WriteSheets(m, sheet, group))
      std::printf("%s\n", path.c_str());
    return Finish(0);
  }
  auto errors = assetgen::GeneratePack(m, out_dir, jobs);
  for (const auto& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
  return Finish(errors.empty() ? 0 : 1);
}
