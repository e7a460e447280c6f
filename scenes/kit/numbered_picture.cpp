/*
 * Fills a number into a picture name, cutting the result at 127 characters.
 */
#include "scenes/kit/numbered_picture.h"

#include <cstdio>

namespace kit {

std::string numberedPicture(const char* format, int n) {
  char name[128];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace kit
