/*
 * Reads the command-line words into Options in one pass from left to right, stopping at the first
 * bad one. Each word is split at its equals sign if it has one, then matched as a flag or as an
 * option with a value, and the helpers check the values that are numbers. A repeated option keeps
 * its last value.
 */
#include "player/options.h"

#include <charconv>
#include <string_view>

namespace player {

namespace {

// The whole text must be digits: "12px" stops at the p, short of the end, and "-1" is refused
// because the type is unsigned. A number too large for the type fails too.
std::optional<unsigned long> whole(std::string_view s, unsigned long max) {
  unsigned long v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || ptr != s.data() + s.size() || s.empty() || v > max) return std::nullopt;
  return v;
}

// Splits at the first x, so "768x1024" gives 768 and 1024, while "768x10x24" leaves "10x24" for
// the height and is refused. Each side must be from 1 to 16384.
std::optional<eng::Size> windowSize(std::string_view s) {
  const auto x = s.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto w = whole(s.substr(0, x), 16384), h = whole(s.substr(x + 1), 16384);
  if (!w || !h || *w == 0 || *h == 0) return std::nullopt;
  return eng::Size{float(*w), float(*h)};
}

}  // namespace

const char* usageText() {
  return R"(usage: wedding [options]
Plays the wedding game in a window; with --headless (or without a display) it runs with no
window, on a fixed 1/60 s clock.

  --window WxH     window size in pixels (default: fits the screen; wider than tall shows
                   the portrait layout whole, at the window's height)
  --assets DIR     a folder of pictures and sounds searched before the generated pack
  --pack DIR       a folder used instead of the generated pack (the sweep hides files this way)
  --store DIR      the writable folder for settings and the shared picture
                   (default: the per-user data folder; headless: a temporary folder)
  --seed N         seeds the game's random generator (default: the clock; headless: 1)
  --headless       no window, and sound is decoded but heard nowhere
  --fullscreen     starts in full screen (F11 switches it on and off)
  --script FILE    plays a script of commands (see docs/player.md), then exits
  --monkey N       plays N random events across the game, checking it after each one; --seed
                   picks the events (default 1)
  --demo           the whole wedding plays by itself (in a window, or headless)
  --frame-times FILE
                   in a window, writes a line per present to FILE: the screen and the
                   milliseconds since the present before (bench/frame_trace reads it)
  -v, --verbose    prints every log line (default: warnings and errors in a window, nothing
                   headless; the state dump has them all)
  --version        prints the version
  --help           this text

Headless (with --headless, or when there is no display) and without --script, the demo plays
and writes a screenshot of every stage and a contact sheet of them all to out/.
)";
}

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only names with two dashes split, at the first equals sign: "--pack=a=b" gives the value
    // "a=b", while "-v=1" stays whole and ends as unknown.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Taking the next word moves i past it, so the loop does not read it again as an option; call
    // this once for each option. The word is taken even if it starts with dashes.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // name is already cut at the equals sign here, so "--demo=1" reports "--demo takes no value".
    auto flag = [&](bool& target) -> std::optional<OptionsError> {
      if (inlineValue) return OptionsError{name + " takes no value"};
      target = true;
      return std::nullopt;
    };

    if (name == "--help" || name == "-h") {
      if (auto bad = flag(o.help)) return *bad;
    } else if (name == "--headless") {
      if (auto bad = flag(o.headless)) return *bad;
    } else if (name == "--fullscreen") {
      if (auto bad = flag(o.fullscreen)) return *bad;
    } else if (name == "--demo") {
      if (auto bad = flag(o.demo)) return *bad;
    } else if (name == "--verbose" || name == "-v") {
      if (auto bad = flag(o.verbose)) return *bad;
    } else if (name == "--version") {
      if (auto bad = flag(o.version)) return *bad;
    } else if (name == "--window" || name == "--assets" || name == "--pack" || name == "--store" ||
               name == "--seed" || name == "--script" || name == "--monkey" ||
               name == "--frame-times") {
      const auto v = value();
      // "--pack=" stops here, so an empty string in Options means that the option was not given,
      // which applyOptions relies on.
      if (!v || v->empty()) return OptionsError{name + " needs a value"};
      if (name == "--window") {
        o.window = windowSize(*v);
        if (!o.window)
          return OptionsError{"--window needs WxH in pixels, e.g. 768x1024, not " + *v};
      } else if (name == "--seed") {
        auto seed = whole(*v, 4294967295UL);
        if (!seed)
          return OptionsError{"--seed needs a whole number from 0 to 4294967295, not " + *v};
        o.seed = static_cast<uint32_t>(*seed);
      } else if (name == "--monkey") {
        auto events = whole(*v, kMaxMonkeyEvents);
        // 0 is refused because a monkey of 0 in Options means no monkey.
        if (!events || *events == 0)
          return OptionsError{"--monkey needs a number of events from 1 to 1000000000, not " + *v};
        o.monkey = long(*events);
      } else {
        (name == "--assets"        ? o.assets
         : name == "--pack"        ? o.pack
         : name == "--store"       ? o.store
         : name == "--frame-times" ? o.frameTimes
                                   : o.script) = *v;
      }
    } else {
      // args[i] still holds the word as typed, with any value that was cut from name.
      return OptionsError{"unknown option " + args[i] + " (see --help)"};
    }
  }
  return o;
}

}  // namespace player
