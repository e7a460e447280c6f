// The host as seen through JNI: each call looks up a static method of the host activity
// class by name and signature and calls it with no arguments.
#pragma once

#include <jni.h>

#include "app/host.h"

class JniHost final : public Host {
 public:
  explicit JniHost(JavaVM* vm) : vm_(vm) {}
  bool callStatic(const char* method, const char* signature) override;

 private:
  JNIEnv* environment();
  JavaVM* vm_;
};

// The host activity class, slash-separated, as the build was configured.
extern const char* const kHostActivityClass;

// The Java VM that loaded the library (JNI_OnLoad); null before.
JavaVM* loadingVm();
