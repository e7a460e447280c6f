// A few threads that run slow, self-contained work (decoding pictures) away from the frame.
// Jobs must not touch the engine; they hand their results over through state they own.
#pragma once

#include <functional>

namespace eng {

// Runs the job on one of the loader's threads, in the order given.
void runOnLoader(std::function<void()> job);

}  // namespace eng
