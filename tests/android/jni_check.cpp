// Native side of HostCheck: drives the bridge and the engine the way the game would, on the
// Java thread that plays the engine thread here.
#include <jni.h>

#include <string>

#include "app/bridge.h"
#include "app/host.h"
#include "engine/engine.h"

#define WEDDING_CHECK_JOIN(prefix, method) prefix##_##method
#define WEDDING_CHECK_NAME(prefix, method) WEDDING_CHECK_JOIN(prefix, method)
#define WEDDING_CHECK_NATIVE(method) WEDDING_CHECK_NAME(WEDDING_CHECK_PREFIX, method)

namespace {
const char* storedText(const eng::SettingsStore& store, const std::string& key) {
  const auto& values = store.values();
  const auto found = values.find(key);
  if (found == values.end()) return "unset";
  return std::get<bool>(found->second) ? "true" : "false";
}
}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL WEDDING_CHECK_NATIVE(hasApplication)(JNIEnv*, jclass) {
  return eng::engine().application() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL WEDDING_CHECK_NATIVE(useFolder)(JNIEnv* env, jclass, jstring path) {
  const char* chars = env->GetStringUTFChars(path, nullptr);
  eng::engine().log().setEcho(false);
  eng::engine().assets().setWritableFolder(chars);
  env->ReleaseStringUTFChars(path, chars);
}

JNIEXPORT void JNICALL WEDDING_CHECK_NATIVE(callEveryBridgeOperation)(JNIEnv*, jclass) {
  BridgeClass::openURL();
  BridgeClass::openRateUs();
  BridgeClass::openShareDialog();
  BridgeClass::RequestFullScreenAd();
  BridgeClass::ShowFullScreenAd();
  BridgeClass::ShowRewardedVideo();
}

// True when a call to a missing method went through or left a Java exception pending (which
// would be thrown into the host's Java code when the engine returns to it).
JNIEXPORT jboolean JNICALL WEDDING_CHECK_NATIVE(callMissingMethod)(JNIEnv* env, jclass) {
  struct Missing {
    const char* method;
    const char* signature;
  };
  bool faulty = false;
  for (const Missing& m : {Missing{"noSuchMethod", "()V"}, Missing{"openURL", "(I)V"}}) {
    faulty |= currentHost()->callStatic(m.method, m.signature);
    faulty |= env->ExceptionCheck() == JNI_TRUE;
    env->ExceptionClear();
  }
  return faulty ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL WEDDING_CHECK_NATIVE(step)(JNIEnv*, jclass) {
  eng::engine().step(1.0f / 60.0f);
}

JNIEXPORT jstring JNICALL WEDDING_CHECK_NATIVE(stored)(JNIEnv* env, jclass, jstring key,
                                                       jboolean onDisk) {
  const char* chars = env->GetStringUTFChars(key, nullptr);
  const std::string name = chars;
  env->ReleaseStringUTFChars(key, chars);
  auto& live = eng::engine().store();
  const char* text =
      onDisk ? storedText(eng::SettingsStore(live.path()), name) : storedText(live, name);
  return env->NewStringUTF(text);
}

}  // extern "C"
