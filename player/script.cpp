/*
 * Turns script text into a list of commands, or into the first error found. For each line,
 * parseScript splits the words, looks the command up in kCommands, lets checkArgs convert and
 * limit the arguments, and lets checkOrder compare its place with launch. The checkers return an
 * empty string for success, or a message that parseScript prefixes with file and line. The same
 * table lets commandLine write a command back as text. legMoves also serves playback, so the limit
 * on a stroke counts the very moves that will be played.
 */
#include "player/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/file_io.h"

namespace player {

namespace {

enum class Args { None, Size, Seed, Word, Seconds, Point, Drag, Path, Flag };
// Setup commands must come before launch; everything else after it.
enum class When { BeforeLaunch, Launch, AfterLaunch };

struct CommandForm {
  std::string_view name;
  Op op;
  Args args;
  std::string_view usage;
  When when = When::AfterLaunch;
};

// A command without a row here is unknown to the parser, and commandLine would write it without a
// name. A name with a blank in it is matched against the first two words of a line.
constexpr std::array kCommands{
    CommandForm{"window", Op::Window, Args::Size, "W H", When::BeforeLaunch},
    CommandForm{"seed", Op::Seed, Args::Seed, "N", When::BeforeLaunch},
    CommandForm{"assets", Op::Assets, Args::Word, "DIR", When::BeforeLaunch},
    CommandForm{"pack", Op::Pack, Args::Word, "DIR", When::BeforeLaunch},
    CommandForm{"store", Op::Store, Args::Word, "DIR", When::BeforeLaunch},
    CommandForm{"launch", Op::Launch, Args::None, "", When::Launch},
    CommandForm{"wait", Op::Wait, Args::Seconds, "S"},
    CommandForm{"tap", Op::Tap, Args::Point, "X Y"},
    CommandForm{"down", Op::Down, Args::Point, "X Y"},
    CommandForm{"move", Op::Move, Args::Point, "X Y"},
    CommandForm{"up", Op::Up, Args::Point, "X Y"},
    CommandForm{"cancel", Op::Cancel, Args::Point, "X Y"},
    CommandForm{"drag", Op::Drag, Args::Drag, "X1 Y1 X2 Y2 [S]"},
    CommandForm{"path", Op::Path, Args::Path, "X1 Y1 X2 Y2 ... Xn Yn"},
    CommandForm{"tap-window", Op::TapWindow, Args::Point, "X Y"},
    CommandForm{"back", Op::Back, Args::None, ""},
    CommandForm{"background", Op::Background, Args::None, ""},
    CommandForm{"foreground", Op::Foreground, Args::None, ""},
    CommandForm{"host completed", Op::HostCompleted, Args::Flag, "0|1"},
    CommandForm{"host closed", Op::HostClosed, Args::Flag, "0|1"},
    CommandForm{"host adloaded", Op::HostAdLoaded, Args::Flag, "0|1"},
    CommandForm{"screenshot", Op::Screenshot, Args::Word, "FILE"},
    CommandForm{"dump", Op::Dump, Args::Word, "FILE"},
    CommandForm{"expect-scene", Op::ExpectScene, Args::Word, "NAME"},
};

// A word as error messages echo it: never more than a short line.
std::string quoted(const std::string& word) {
  constexpr size_t kShown = 40;
  if (word.size() <= kShown) return "\"" + word + "\"";
  // If byte 40 is the second byte of a two-byte letter, the cut moves back to 39 and the whole
  // letter is dropped.
  size_t cut = kShown;
  while (cut > 0 && (uint8_t(word[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 letter
  return "\"" + word.substr(0, cut) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

std::vector<std::string> words(std::string_view line) {
  // A '#' starts a comment even inside a word, so file and scene names cannot contain one: "a#b"
  // is read as "a".
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<double> number(const std::string& word) {
  double v = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  // All three tests are needed: 1e999 is out of range, "1.5x" stops before the end of the word,
  // and "inf" and "nan" parse without an error.
  if (ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool isWhole(double v) {
  return v == std::floor(v);
}

// The line must have at least one word, since w[0] is read unchecked. consumed is set only on a
// match and tells the caller where the arguments start: after two words for "host closed 1", after
// one for "tap 5 5".
const CommandForm* findForm(const std::vector<std::string>& w, size_t& consumed) {
  for (const CommandForm& s : kCommands) {
    const bool twoWords = s.name.find(' ') != std::string_view::npos;
    const std::string name = twoWords && w.size() >= 2 ? w[0] + " " + w[1] : w[0];
    if (name == s.name) {
      consumed = twoWords ? 2 : 1;
      return &s;
    }
  }
  return nullptr;
}

std::string checkPoints(const std::string& name, const std::vector<double>& coordinates) {
  for (double v : coordinates)
    if (std::fabs(v) > kMaxCoordinate)
      return name + ": coordinates must be from -1000000 to 1000000";
  return "";
}

std::vector<eng::Vec2> strokePoints(const std::vector<double>& n, size_t count) {
  std::vector<eng::Vec2> points;
  for (size_t i = 0; i + 1 < count; i += 2) points.push_back({float(n[i]), float(n[i + 1])});
  return points;
}

// The first count numbers are the stroke's points; a fifth number is its duration.
std::string checkStroke(const std::string& name, const std::vector<double>& n, size_t count) {
  // Only the first count numbers are coordinates; a drag's duration has its own limit. Bounding
  // them first also bounds the leg lengths summed below.
  if (auto bad = checkPoints(name, {n.begin(), n.begin() + long(count)}); !bad.empty()) return bad;
  const auto seconds = n.size() > count ? std::optional(n[count]) : std::nullopt;
  double moves = 0;
  for (double m : legMoves(strokePoints(n, count), seconds)) moves += m;
  // One leg from x -1000000 to 1000000 takes 200000 moves and passes; a path that also goes back
  // needs 400000 and is refused.
  if (moves > kMaxStrokeMoves)
    return name + ": " + std::to_string(std::llround(moves)) +
           " moves of at most 10 units are more than an hour of frames";
  return "";
}

// Checks the arguments of one command; an empty result means they are fine.
std::string checkArgs(const CommandForm& form, const std::vector<std::string>& args, Command& cmd) {
  const std::string name(form.name);
  const std::string needs = name + " needs " + std::string(form.usage);
  if (form.args == Args::None) return args.empty() ? "" : name + " takes no arguments";
  if (form.args == Args::Word) {
    if (args.size() != 1) return needs;
    if (args[0].size() > kMaxWordBytes)
      return name + ": " + quoted(args[0]) + " is longer than 4096 bytes";
    cmd.text = args[0];
    return "";
  }
  // Words are converted before they are counted, so "tap x" is reported as not a number, not as a
  // missing coordinate.
  for (const std::string& a : args) {
    auto v = number(a);
    if (!v) return name + ": " + quoted(a) + " is not a number";
    cmd.numbers.push_back(*v);
  }
  const auto& n = cmd.numbers;
  switch (form.args) {
    case Args::Size:
      if (n.size() != 2) return needs;
      if (!isWhole(n[0]) || !isWhole(n[1]) || n[0] < 1 || n[1] < 1 || n[0] > 16384 || n[1] > 16384)
        return name + ": width and height must be whole numbers from 1 to 16384";
      return "";
    case Args::Seed:
      if (n.size() != 1) return needs;
      if (!isWhole(n[0]) || n[0] < 0 || n[0] > 4294967295.0)
        return name + ": the seed must be a whole number from 0 to 4294967295";
      return "";
    case Args::Seconds:
      if (n.size() != 1) return needs;
      return n[0] < 0 || n[0] > kMaxSeconds ? name + ": seconds must be from 0 to 3600" : "";
    case Args::Point:
      return n.size() == 2 ? checkPoints(name, n) : needs;
    case Args::Drag:
      if (n.size() != 4 && n.size() != 5) return needs;
      if (n.size() == 5 && (n[4] <= 0 || n[4] > kMaxSeconds))
        return name + ": seconds must be more than 0 and at most 3600";
      return checkStroke(name, n, 4);
    case Args::Path:
      // At least two points in whole pairs: four numbers pass, five do not.
      return n.size() >= 4 && n.size() % 2 == 0 ? checkStroke(name, n, n.size()) : needs;
    case Args::Flag:
      if (n.size() != 1) return needs;
      return n[0] == 0 || n[0] == 1 ? "" : name + ": expected 0 or 1";
    case Args::None:
    case Args::Word:
      break;
  }
  return "";
}

// launched belongs to one parse and changes when the launch line is read, not when it runs, so the
// order is settled before playback.
std::string checkOrder(const CommandForm& form, bool& launched) {
  const std::string name(form.name);
  switch (form.when) {
    case When::BeforeLaunch:
      return launched ? name + " must come before launch" : "";
    case When::Launch:
      if (launched) return "launch: already launched";
      launched = true;
      return "";
    case When::AfterLaunch:
      return launched ? "" : name + " needs launch first";
  }
  return "";
}

}  // namespace

// For points (0,0), (30,0) and (30,10), the legs are 30 and 10 units long. Without seconds they
// get 3 moves and 1. With 1 second the 60 frames are shared by length, giving 45 and 15.
std::vector<double> legMoves(const std::vector<eng::Vec2>& points, std::optional<double> seconds) {
  constexpr double kLongestStep = 10;
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += points[i - 1].distance(points[i]);
  std::vector<double> moves;
  for (size_t i = 1; i < points.size(); ++i) {
    const double length = points[i - 1].distance(points[i]);
    // Testing total avoids dividing zero by zero when all the points coincide; such a stroke takes
    // the other branch and gets 0.
    const double wanted = seconds && total > 0 ? std::round(*seconds * 60 * length / total)
                                               : std::ceil(length / kLongestStep);
    // Raising a leg to one move makes sure its end point is reached, though many tiny legs can
    // then take longer than the seconds asked for.
    moves.push_back(std::max(wanted, 1.0));
  }
  return moves;
}

std::variant<Script, ScriptError> parseScript(std::string_view text, const std::string& file) {
  Script script{file, {}};
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  bool launched = false;
  int lineNo = 0;
  auto fail = [&](const std::string& message) {
    return ScriptError{file + ":" + std::to_string(lineNo) + ": " + message};
  };
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const auto w = words(line);
    // Blank and comment-only lines are skipped after being counted, so later errors still give the
    // right line.
    if (w.empty()) continue;
    size_t consumed = 0;
    const CommandForm* form = findForm(w, consumed);
    // A lone "host" or an unknown second word matches no row; this lists the valid choices instead
    // of calling "host" unknown.
    if (!form && w[0] == "host")
      return fail("host needs completed, closed or adloaded, then 0 or 1");
    if (!form) return fail("unknown command " + quoted(w[0]));
    Command cmd{form->op, lineNo, {}, {}};
    const std::vector<std::string> args(w.begin() + long(consumed), w.end());
    // Arguments are checked before order, so a line wrong in both ways reports its arguments.
    if (auto bad = checkArgs(*form, args, cmd); !bad.empty()) return fail(bad);
    if (auto bad = checkOrder(*form, launched); !bad.empty()) return fail(bad);
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

std::string commandLine(const Command& c) {
  std::string line;
  for (const CommandForm& form : kCommands)
    if (form.op == c.op) line = form.name;
  if (!c.text.empty()) line += " " + c.text;
  for (double v : c.numbers) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;  // shortest exact
    line += " " + std::string(digits, end);
  }
  return line;
}

std::variant<Script, ScriptError> loadScript(const std::string& path) {
  std::string why;
  // A read error concerns the file as a whole, so its message carries the path but no line number.
  const auto text = eng::readFile(path, kMaxScriptBytes, why);
  if (!text) return ScriptError{path + ": cannot read the script: " + why};
  return parseScript(*text, path);
}

}  // namespace player
