/*
 * Keeps the current host in a function-local static that owns it; setting another destroys the
 * earlier one.
 */
#include "app/host.h"

namespace {
std::unique_ptr<Host>& hostSlot() {
  static std::unique_ptr<Host> host;
  return host;
}
}  // namespace

Host* currentHost() {
  return hostSlot().get();
}
void setCurrentHost(std::unique_ptr<Host> host) {
  hostSlot() = std::move(host);
}
