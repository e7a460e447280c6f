// The asset manifest: one line per file of the pack, saying what to draw or synthesise.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class FileType { kPicture, kSound, kParticle, kFont };

struct Entry {
  std::string name;   // file name in the pack, ranges expanded
  std::string group;  // manifest file it came from, without ".txt"
  int line = 0;
  FileType type = FileType::kPicture;
  int width = 0;  // pictures: design units
  int height = 0;
  double seconds = 0;  // sounds
  std::string kind;
  std::map<std::string, std::string> params;
};

struct ParseError {
  std::string where;  // "file:line"
  std::string message;
};

struct Manifest {
  std::vector<Entry> entries;
  std::vector<ParseError> errors;
};

// Parses the lines of one manifest file; "{a..b}" ranges in a name expand to one entry per
// number, and "$1", "$2" in parameter values stand for the first and second range's number.
// A line "defaults key=value ..." gives parameters to every later entry of the file; an entry's
// own value of a key wins.
Manifest ParseManifest(std::string_view text, const std::string& group);

// Reads every *.txt of a folder, in name order, and checks that no name appears twice.
Manifest LoadManifestDir(const std::string& dir);

std::optional<FileType> TypeOfName(std::string_view name);

}  // namespace assetgen
