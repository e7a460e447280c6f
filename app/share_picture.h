// The picture the host shares: the running scene drawn at the design size of the window's
// orientation, saved as "imageNameToSave.png" (PNG with alpha) in the writable folder.
#pragma once

#include <string>

// The saved file's full path; empty (and a log line from the engine) when it could not be
// written.
std::string saveSharePicture();
