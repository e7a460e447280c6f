// Under AddressSanitizer the leak check runs at exit, after SDL has unloaded the GL driver: what
// the driver allocated and still points to from its own globals then shows as leaked. A
// sanitized program therefore loads the driver itself, for good, before SDL does; elsewhere
// this does nothing.
#pragma once

namespace desktop {

void keepGlDriverLoaded();

}  // namespace desktop
