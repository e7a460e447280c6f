/*
 * Turns parameter text into colours, numbers and points. A default applies when the key is absent,
 * not when its text is malformed, which atof reads as 0. Params refers to the entry's map without
 * copying it, so the map must outlive it.
 */
#include "params.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace assetgen {
namespace {

struct Named {
  std::string_view name;
  unsigned hex;
};

// The pack's palette: warm wedding colours, soft enough for flat shapes with darker outlines.
constexpr std::array<Named, 38> kColors{{
    {"rose", 0xE8587A},     {"pink", 0xF59AB5},     {"blush", 0xF7C6D0},   {"red", 0xD63A3A},
    {"maroon", 0x8E2436},   {"orange", 0xF28C28},   {"saffron", 0xF5A623}, {"gold", 0xE9B73F},
    {"yellow", 0xF7D44C},   {"turmeric", 0xF2B01E}, {"cream", 0xFFF3D6},   {"ivory", 0xFFFBEF},
    {"white", 0xFFFFFF},    {"green", 0x58B368},    {"mint", 0x9ED9B5},    {"leaf", 0x3E8E41},
    {"olive", 0x6B6B2A},    {"teal", 0x2BA8A0},     {"sky", 0x7CC6F2},     {"blue", 0x3F7FD9},
    {"navy", 0x2C3E7A},     {"purple", 0x8E5CC2},   {"lilac", 0xC9A7E8},   {"brown", 0x8B5A2B},
    {"wood", 0xB07A45},     {"skin", 0xE8B08A},     {"skin2", 0xD9966E},   {"hair", 0x2E1E1A},
    {"grey", 0x9AA0A6},     {"silver", 0xC8CDD2},   {"black", 0x222222},   {"henna", 0x5A3A1E},
    {"hennared", 0xB5412A}, {"water", 0x8FD3F4},    {"foam", 0xF4FBFF},    {"peach", 0xFFC9A3},
    {"magenta", 0xC2307A},  {"charcoal", 0x44403C},
}};

}  // namespace

Rgb ColorByName(const std::string& name) {
  unsigned hex = 0x808080;
  if (name.size() == 7 && name[0] == '#') {
    // "#F28C28" becomes 0xF28C28, which splits below into 242, 140 and 40, or about .949, .549 and
    // .157. Digits that are not hexadecimal end the number early.
    hex = static_cast<unsigned>(std::strtoul(name.c_str() + 1, nullptr, 16));
  } else {
    // When no name matches, the mid grey set above remains.
    for (const auto& c : kColors)
      if (c.name == name) hex = c.hex;
  }
  return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

std::string Params::Str(const std::string& k, const std::string& def) const {
  auto it = p_.find(k);
  return it == p_.end() ? def : it->second;
}

double Params::Num(const std::string& k, double def) const {
  auto it = p_.find(k);
  return it == p_.end() ? def : std::atof(it->second.c_str());
}

Point Params::Pt(const std::string& k, Point def) const {
  auto it = p_.find(k);
  if (it == p_.end()) return def;
  auto comma = it->second.find(',');
  // A single number serves for both coordinates, so "8" gives (8, 8).
  if (comma == std::string::npos) {
    double v = std::atof(it->second.c_str());
    return {v, v};
  }
  // The first atof stops at the comma by itself; the second starts just after it.
  return {std::atof(it->second.c_str()), std::atof(it->second.c_str() + comma + 1)};
}

Rgb Params::Color(const std::string& k, const std::string& def) const {
  return ColorByName(Str(k, def));
}

}  // namespace assetgen
