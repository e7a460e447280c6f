#include "engine/store_format.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

// Returns string literals, so the pointer kept in DroppedSetting::why stays valid.
const char* wrongType(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::string:
      return "a string, not a bool or a number";
    case nlohmann::json::value_t::null:
      return "null, not a bool or a number";
    case nlohmann::json::value_t::array:
      return "a list, not a bool or a number";
    default:
      return "an object, not a bool or a number";
  }
}

void keep(const std::string& key, const nlohmann::json& v, ParsedSettings& out) {
  if (v.is_boolean())
    out.values[key] = v.get<bool>();
  else if (!v.is_number())
    out.dropped.push_back({key, wrongType(v)});
  else if (const double d = v.get<double>(); std::fabs(d) <= std::numeric_limits<float>::max())
    out.values[key] = float(d);
  else
    out.dropped.push_back({key, "a number beyond the range of a float"});
}

// The index just past the JSON string that opens at text[open], npos when it never closes.
size_t endOfString(std::string_view text, size_t open) {
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return i + 1;
  }
  return std::string_view::npos;
}

size_t skipBlanks(std::string_view text, size_t i) {
  while (i < text.size() && std::string_view(" \t\r\n").find(text[i]) != std::string_view::npos)
    ++i;
  return i;
}

// A text that is not whole JSON (cut off, a bad byte, a token JSON lacks) is read pair by pair:
// each `"key": value` that reads whole on its own is kept, whatever surrounds it.
void salvagePairs(std::string_view text, ParsedSettings& out) {
  size_t i = text.find('{');
  if (i == std::string_view::npos) return;
  while ((i = text.find('"', i)) != std::string_view::npos) {
    const size_t keyEnd = endOfString(text, i);
    if (keyEnd == std::string_view::npos) break;
    const std::string_view key = text.substr(i, keyEnd - i);
    i = keyEnd;
    const size_t colon = skipBlanks(text, keyEnd);
    if (colon >= text.size() || text[colon] != ':') continue;
    const size_t value = skipBlanks(text, colon + 1);
    const size_t valueEnd = value < text.size() && text[value] == '"'
                                ? endOfString(text, value)
                                : text.find_first_of(",} \t\r\n", value);
    const nlohmann::json name = nlohmann::json::parse(key, nullptr, false);
    const std::string shown =
        name.is_string() ? name.get<std::string>() : std::string(key.substr(1, key.size() - 2));
    // A value that runs to the end of the text may have lost its tail ("12" cut to "1").
    if (valueEnd == std::string_view::npos) {
      out.dropped.push_back({shown, "cut off"});
      break;
    }
    i = valueEnd;
    const nlohmann::json pair = nlohmann::json::parse(
        "{" + std::string(key) + ":" + std::string(text.substr(value, valueEnd - value)) + "}",
        nullptr, false);
    if (pair.is_object() && pair.size() == 1)
      keep(pair.begin().key(), pair.begin().value(), out);
    else
      out.dropped.push_back({shown, "not a readable key and value"});
  }
  out.object = !out.values.empty();
}

}  // namespace

ParsedSettings parseSettings(std::string_view text) {
  ParsedSettings out;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    out.whole = false;
    salvagePairs(text, out);
    return out;
  }
  if (!doc.is_object()) return out;
  out.object = true;
  for (const auto& [key, v] : doc.items()) keep(key, v, out);
  return out;
}

std::string formatSettings(const Settings& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values) std::visit([&, k = key](auto x) { doc[k] = x; }, v);
  // Invalid UTF-8 in a key is replaced; the default handler would throw.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace eng
