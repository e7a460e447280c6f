// A tray that holds one tool at a time: the finished tool leaves and the next one comes in.
// Each waits (the leaving one 0.2 s, the arriving one 1 s, so the tray is empty in between),
// whooshes ("Tool_Exit.mp3") and slides 0.7 s with a back-out ease.
//
//   kit::relayTools(tool(n - 1), tool(n), {0, 500});  // the next tool rises from below
#pragma once

#include "engine/node.h"

namespace kit {

// leaving slides back by wayIn, arriving slides by wayIn; either may be null.
void relayTools(eng::Node* leaving, eng::Node* arriving, eng::Vec2 wayIn);

}  // namespace kit
