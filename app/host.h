// The host activity as the game sees it: static methods called by name and signature, and
// the three callbacks it sends back. The Android build reaches a real activity through JNI;
// the desktop player has its own host.
#pragma once

#include <memory>

class Host {
 public:
  virtual ~Host() = default;
  // Calls the host's static method; false (nothing called) when the host has no such method.
  virtual bool callStatic(const char* method, const char* signature) = 0;
};

// The host the bridge talks to; null means "no host", and every call does nothing.
Host* currentHost();
void setCurrentHost(std::unique_ptr<Host> host);

// The host's callbacks. They may arrive on any thread: each posts its work to the engine
// thread, where the settings store is written.
void callSetRewardedVideoCompleted(bool result);
void callSetRewardedVideoClosed(bool result);
void callScaleMyView(bool result);
