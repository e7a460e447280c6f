/*
 * Only calls the wrapped host answers with true are recorded, so failed ones leave no trace.
 */
#include "player/recorded_host.h"

#include "engine/engine.h"

namespace player {

bool RecordedHost::callStatic(const char* method, const char* signature) {
  if (!host_ || !host_->callStatic(method, signature)) return false;
  calls_.push_back({eng::engine().time(), method});
  return true;
}

}  // namespace player
