// Pictures numbered by design or item: a file name pattern with one "%d".
#pragma once

#include <string>

namespace kit {

// The name with its "%d" filled in: numberedPicture("MV_Hair%d.png", 3) is "MV_Hair3.png".
std::string numberedPicture(const char* format, int n);

}  // namespace kit
