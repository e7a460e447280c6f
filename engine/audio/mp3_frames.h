// Whether an MP3's bytes are whole. The decoder plays a file cut short as far as it goes and says
// nothing, so the frames are walked from the first to the last by their headers' lengths: a whole
// file ends exactly where its last frame does (or its ID3v1 tag after it), and holds as many
// frames as its Info frame, when it has one, records.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// False with why set when the bytes are not MP3 frames that run to their end.
bool mp3FramesRunWhole(std::string_view bytes, std::string& why);

}  // namespace eng
