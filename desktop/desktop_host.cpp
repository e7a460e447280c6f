/*
 * Answers the game's host calls by name: some print a line, while an advert or a video starts an
 * overlay timed on engine time. callStatic sets when the overlay ends, update moves the clock and
 * clears it once due, and overlay tells what is left. There is room for one overlay, so a newer
 * one replaces it.
 */
#include "desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "engine/engine.h"

namespace desktop {

namespace {
constexpr std::string_view kSharePicture = "imageNameToSave.png";

enum class Method { OpenUrl, RateUs, Share, RequestAdvert, ShowAdvert, ShowVideo };
struct Known {
  std::string_view name;
  Method method;
};
constexpr std::array<Known, 6> kMethods{{
    {"openURL", Method::OpenUrl},
    {"RateUs", Method::RateUs},
    {"openShare", Method::Share},
    {"requestNewInterstitial", Method::RequestAdvert},
    {"ShowFullScreenAd", Method::ShowAdvert},
    {"ShowRewardedVideo", Method::ShowVideo},
}};
}  // namespace

DesktopHost::DesktopHost(std::ostream& out, VideoCallbacks callbacks)
    : out_(out), callbacks_(std::move(callbacks)) {}

bool DesktopHost::callStatic(const char* method, const char* signature) {
  const Known* known = nullptr;
  for (const Known& k : kMethods)
    if (k.name == method) known = &k;
  // Every host method the game calls takes nothing and returns nothing.
  if (!known || std::string_view(signature) != "()V") {
    eng::logf(eng::LogLevel::Warn, "host", "no host method %s%s", method, signature);
    return false;
  }
  // Takes the time afresh so that an overlay lasts its full length from this call, not from the
  // last update: a video asked for at 10.0 ends at 15.0.
  now_ = eng::engine().time();
  switch (known->method) {
    case Method::OpenUrl:
      out_ << "more games: would open the studio's page of games (no network here)" << std::endl;
      break;
    case Method::RateUs:
      out_ << "rate: would open the game's store page (no network here)" << std::endl;
      break;
    case Method::Share:
      share();
      break;
    case Method::RequestAdvert:
      break;  // adverts are always "loaded" here
    case Method::ShowAdvert:
      showOverlay(OverlayKind::Advert, kAdvertSeconds);
      break;
    case Method::ShowVideo:
      showOverlay(OverlayKind::Video, kVideoSeconds);
      break;
  }
  return true;
}

void DesktopHost::showOverlay(OverlayKind kind, double seconds) {
  overlayKind_ = kind;
  overlayEnds_ = now_ + seconds;
}

void DesktopHost::share() {
  const std::string path = eng::engine().assets().writableFolder() + std::string(kSharePicture);
  // With an error code exists() reports trouble instead of throwing, and a failed look-up reads as
  // no picture.
  std::error_code ec;
  if (std::filesystem::exists(path, ec))
    out_ << "share: " << path << std::endl;
  else
    out_ << "share: no picture at " << path << std::endl;
}

void DesktopHost::update(double now) {
  now_ = now;
  // The small tolerance lets an overlay end on the frame meant for it when summed frame times fall
  // a hair short.
  if (!overlayKind_ || now_ + 1e-9 < overlayEnds_) return;
  const OverlayKind ended = *overlayKind_;
  // Cleared before the callbacks run, so that a callback which asks for another video starts a
  // fresh overlay that is not wiped here.
  overlayKind_.reset();
  if (ended != OverlayKind::Video) return;
  // The player watched to the end, then the video closed.
  callbacks_.completed(true);
  callbacks_.closed(true);
}

std::optional<DesktopHost::Overlay> DesktopHost::overlay() const {
  if (!overlayKind_) return std::nullopt;
  // callStatic can move now_ past the end before update clears the overlay; the time left then
  // reads 0, not a negative number.
  return Overlay{*overlayKind_, std::max(0.0, overlayEnds_ - now_)};
}

}  // namespace desktop
