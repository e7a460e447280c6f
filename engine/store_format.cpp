/*
 * Turns settings text into typed values and back by way of a JSON document, sorting what it reads
 * into kept values and dropped keys with a reason.
 */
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

}  // namespace

ParsedSettings parseSettings(std::string_view text) {
  ParsedSettings out;
  // With exceptions off, malformed text yields a discarded value, which is no object either.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return out;
  out.object = true;
  for (const auto& [key, v] : doc.items()) {
    // The range is checked as a double before narrowing: 1e39 is dropped, 0.1 is kept as the
    // nearest float.
    if (v.is_boolean())
      out.values[key] = v.get<bool>();
    else if (!v.is_number())
      out.dropped.push_back({key, wrongType(v)});
    else if (const double d = v.get<double>(); std::fabs(d) <= std::numeric_limits<float>::max())
      out.values[key] = float(d);
    else
      out.dropped.push_back({key, "a number beyond the range of a float"});
  }
  return out;
}

std::string formatSettings(const Settings& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values) std::visit([&, k = key](auto x) { doc[k] = x; }, v);
  // Invalid UTF-8 in a key is replaced; the default handler would throw.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace eng
