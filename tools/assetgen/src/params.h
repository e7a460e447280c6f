// Typed access to an entry's key=value parameters, with defaults.
#pragma once

#include <map>
#include <string>

namespace assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
  Rgb Mix(const Rgb& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
  Rgb Darker(double t = 0.35) const { return Mix({0, 0, 0}, t); }
  Rgb Lighter(double t = 0.35) const { return Mix({1, 1, 1}, t); }
};

struct Point {
  double x = 0, y = 0;
};

// A colour by name ("rose", "gold", …) or as "#rrggbb"; unknown names give mid grey.
Rgb ColorByName(const std::string& name);

class Params {
 public:
  explicit Params(const std::map<std::string, std::string>& p) : p_(p) {}
  bool Has(const std::string& k) const { return p_.count(k) != 0; }
  std::string Str(const std::string& k, const std::string& def = "") const;
  double Num(const std::string& k, double def = 0) const;
  int Int(const std::string& k, int def = 0) const { return static_cast<int>(Num(k, def)); }
  Point Pt(const std::string& k, Point def = {}) const;  // "x,y"
  Rgb Color(const std::string& k, const std::string& def) const;

 private:
  const std::map<std::string, std::string>& p_;
};

}  // namespace assetgen
