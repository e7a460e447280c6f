// What every benchmark starts from: a fresh engine that writes its settings to a folder of its
// own, not the current one, and keeps its log quiet.
#pragma once

namespace bench {

void freshEngine();

}  // namespace bench
