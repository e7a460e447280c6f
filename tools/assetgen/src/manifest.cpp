/*
 * Turns manifest text into a flat list of entries, one for each file name that a line's ranges
 * expand to. Each line is split into tokens, checked for type, size, parameters and ranges in that
 * order, and then expanded. Problems with a line are collected next to the entries under
 * "group:line", and reading goes on with the next line, so one run can report many mistakes.
 * Loading a folder does this for its .txt files in sorted order and keeps names unique across all
 * of them.
 */
#include "manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Splits on blanks; double quotes group a token that holds blanks ("Makeup bg.png",
// label="Hair 3").
std::optional<std::vector<std::string>> Tokenize(std::string_view line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false, any = false;
  for (char c : line) {
    // Only a "#" at the start of a token opens a comment, so colour=#FFF keeps its value.
    if (!quoted && !any && c == '#') break;  // a comment runs to the end of the line
    if (c == '"') {
      quoted = !quoted;
      // Set by the quote itself, so that "" still yields an empty token.
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (quoted) return std::nullopt;
  if (any) out.push_back(cur);
  return out;
}

// pos and len cover both braces, so the whole "{a..b}" can be replaced in one go; last is
// included.
struct Range {
  size_t pos, len;
  int first, last;
};

// Looks at the first "{" only. No range and a malformed one both give nullopt, as do numbers that
// std::stoi rejects or that overflow.
std::optional<Range> FindRange(const std::string& s) {
  size_t open = s.find('{');
  if (open == std::string::npos) return std::nullopt;
  size_t close = s.find('}', open);
  size_t dots = s.find("..", open);
  if (close == std::string::npos || dots == std::string::npos || dots > close) return std::nullopt;
  try {
    int a = std::stoi(s.substr(open + 1, dots - open - 1));
    int b = std::stoi(s.substr(dots + 2, close - dots - 2));
    if (b < a) return std::nullopt;
    return Range{open, close - open + 1, a, b};
  } catch (...) {
    return std::nullopt;
  }
}

// Replaces $1, $2 and so on with the numbers chosen for the name's ranges: with {3, 7}, "$2-$1"
// becomes "7-3". It goes from the highest index down, since replacing $1 first would eat the start
// of $10. An index beyond the list stays as written.
std::string Substitute(std::string value, const std::vector<int>& numbers) {
  for (size_t i = numbers.size(); i-- > 0;) {
    std::string key = "$" + std::to_string(i + 1);
    for (size_t p = value.find(key); p != std::string::npos; p = value.find(key, p)) {
      std::string n = std::to_string(numbers[i]);
      value.replace(p, key.size(), n);
      p += n.size();
    }
  }
  return value;
}

// Every "{" must open a range "{a..b}" with a <= b.
bool RangesValid(const std::string& name) {
  std::string rest = name;
  while (rest.find('{') != std::string::npos) {
    auto range = FindRange(rest);
    if (!range || rest.find('{') != range->pos) return false;
    // The "0" holds no brace, so the next search finds the following range and the loop ends.
    rest.replace(range->pos, range->len, "0");
  }
  return rest.find('}') == std::string::npos;
}

// Expands the leftmost range and recurses for the rest, so it varies slowest and its number is $1:
// "a{1..2}_{0..1}.png" gives a1_0, a1_1, a2_0, a2_1. A malformed range would pass here as a plain
// name, so RangesValid has to run first.
void Expand(const std::string& name, std::vector<int> numbers, const Entry& proto,
            std::vector<Entry>& out) {
  auto range = FindRange(name);
  if (!range) {
    Entry e = proto;
    e.name = name;
    for (auto& [k, v] : e.params) v = Substitute(v, numbers);
    out.push_back(std::move(e));
    return;
  }
  for (int n = range->first; n <= range->last; ++n) {
    std::string expanded = name;
    expanded.replace(range->pos, range->len, std::to_string(n));
    auto more = numbers;
    more.push_back(n);
    Expand(expanded, more, proto, out);
  }
}

// The form depends on the type: "304x312" for a picture, "2.5s" for a sound, and "-" for the
// others. Sizes and lengths must be above zero.
bool ParseSize(const std::string& s, FileType type, Entry& e) {
  if (type == FileType::kPicture) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    try {
      e.width = std::stoi(s.substr(0, x));
      e.height = std::stoi(s.substr(x + 1));
    } catch (...) {
      return false;
    }
    return e.width > 0 && e.height > 0;
  }
  if (type == FileType::kSound) {
    if (!EndsWith(s, "s")) return false;
    try {
      e.seconds = std::stod(s.substr(0, s.size() - 1));
    } catch (...) {
      return false;
    }
    return e.seconds > 0;
  }
  return s == "-";
}

// Reads the key=value tokens from `first` on into `params`, each replacing what was there.
bool ParseParams(const std::vector<std::string>& tokens, size_t first, const std::string& where,
                 std::map<std::string, std::string>& params, std::vector<ParseError>& errors) {
  // Gathered apart first, so a bad token leaves params as they were. Within one line the last
  // value for a key wins.
  std::map<std::string, std::string> read;
  for (size_t i = first; i < tokens.size(); ++i) {
    auto eq = tokens[i].find('=');
    // Splits at the first "=", so a value may be empty or hold further "=" signs, but a key can't
    // be empty.
    if (eq == std::string::npos || eq == 0) {
      errors.push_back({where, "expected key=value, got '" + tokens[i] + "'"});
      return false;
    }
    read[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
  }
  for (auto& [k, v] : read) params[k] = std::move(v);
  return true;
}

}  // namespace

std::optional<FileType> TypeOfName(std::string_view name) {
  if (EndsWith(name, ".png") || EndsWith(name, ".jpg")) return FileType::kPicture;
  if (EndsWith(name, ".mp3")) return FileType::kSound;
  if (EndsWith(name, ".plist")) return FileType::kParticle;
  if (EndsWith(name, ".ttf")) return FileType::kFont;
  return std::nullopt;
}

Manifest ParseManifest(std::string_view text, const std::string& group) {
  Manifest m;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  std::map<std::string, std::string> defaults;  // the file's "defaults" lines so far
  while (std::getline(in, raw)) {
    ++line;
    std::string where = group + ":" + std::to_string(line);
    auto tokens = Tokenize(raw);
    if (!tokens) {
      m.errors.push_back({where, "unbalanced quote"});
      continue;
    }
    if (tokens->empty()) continue;
    // Affects only the lines below it; entries already expanded keep their values.
    if ((*tokens)[0] == "defaults") {
      ParseParams(*tokens, 1, where, defaults, m.errors);
      continue;
    }
    if (tokens->size() < 3) {
      m.errors.push_back({where, "expected: name size kind [key=value ...]"});
      continue;
    }
    Entry proto;
    proto.group = group;
    proto.line = line;
    auto type = TypeOfName((*tokens)[0]);
    if (!type) {
      m.errors.push_back({where, "unknown file type: " + (*tokens)[0]});
      continue;
    }
    proto.type = *type;
    if (!ParseSize((*tokens)[1], *type, proto)) {
      m.errors.push_back({where, "bad size '" + (*tokens)[1] + "'"});
      continue;
    }
    proto.kind = (*tokens)[2];
    // Starts from the defaults so that the line's own parameters override them.
    proto.params = defaults;
    if (!ParseParams(*tokens, 3, where, proto.params, m.errors)) continue;
    if (!RangesValid((*tokens)[0])) {
      m.errors.push_back({where, "bad range in " + (*tokens)[0] + " (expected {a..b}, a <= b)"});
      continue;
    }
    Expand((*tokens)[0], {}, proto, m.entries);
  }
  return m;
}

Manifest LoadManifestDir(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dir, ec))
    if (f.path().extension() == ".txt") files.push_back(f.path());
  // Directory order is unspecified; sorting fixes the order of the entries and which of two
  // duplicates is kept.
  std::sort(files.begin(), files.end());
  Manifest all;
  if (ec) all.errors.push_back({dir, "cannot read the manifest folder"});
  std::set<std::string> seen;
  for (const auto& f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    Manifest one = ParseManifest(text.str(), f.stem().string());
    all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
    for (auto& e : one.entries) {
      // Checked on expanded names, so overlapping ranges are caught too. The first entry stays and
      // later ones are reported and dropped.
      if (!seen.insert(e.name).second) {
        all.errors.push_back({e.group + ":" + std::to_string(e.line), "duplicate name " + e.name});
        continue;
      }
      all.entries.push_back(std::move(e));
    }
  }
  return all;
}

}  // namespace assetgen
