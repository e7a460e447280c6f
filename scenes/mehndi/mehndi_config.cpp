/*
 * Formats a picture's name with its number, cut at 127 characters.
 */
#include "scenes/mehndi/mehndi_config.h"

#include <cstdio>

namespace mehndi {

std::string numberedPicture(const char* format, int n) {
  char name[128];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace mehndi
