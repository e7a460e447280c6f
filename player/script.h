// The headless runner's script language: one command per line, blanks between words, '#'
// starts a comment. Parsing checks every line (names, arguments, what must come before or
// after launch, and the limits below that keep every run finite) before anything runs, so a
// bad script never half-runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace player {

constexpr size_t kMaxScriptBytes = 1u << 20;
constexpr double kMaxSeconds = 3600;        // a wait, or a drag's duration
constexpr double kMaxCoordinate = 1e6;      // either way, in any unit
constexpr double kMaxStrokeMoves = 216000;  // an hour of frames
constexpr size_t kMaxWordBytes = 4096;

// How many moves each leg of a drag or path makes, one a frame: spread over the stroke's
// seconds in proportion to the legs' lengths, or else steps of at most 10 units; at least one.
std::vector<double> legMoves(const std::vector<eng::Vec2>& points, std::optional<double> seconds);

enum class Op {
  Window,
  Seed,
  Assets,
  Pack,
  Store,
  Launch,
  Wait,
  Tap,
  Down,
  Move,
  Up,
  Cancel,
  Drag,
  Path,
  TapWindow,
  Back,
  Background,
  Foreground,
  HostCompleted,
  HostClosed,
  HostAdLoaded,
  Screenshot,
  Dump,
  ExpectScene,
};

struct Command {
  Op op;
  int line;                     // 1-based, in the script file
  std::vector<double> numbers;  // coordinates, seconds, sizes, the seed, a 0/1 flag
  std::string text;             // a file, folder or scene name
};

struct Script {
  std::string file;
  std::vector<Command> commands;
};

// "FILE:LINE: message" for the first bad line.
struct ScriptError {
  std::string message;
};

std::variant<Script, ScriptError> parseScript(std::string_view text, const std::string& file);
// The command as a script line, which parses back to the same command.
std::string commandLine(const Command& c);

// Reads and parses a file; a file that can't be read is an error too.
std::variant<Script, ScriptError> loadScript(const std::string& path);

}  // namespace player
