// The host's callbacks, exported as native methods of the host activity class. They may
// arrive on any Java thread; the functions they forward to post their work to the engine.
// The second argument (the class, or the activity for instance methods) is not used.
#include <jni.h>

#include "app/host.h"

#define WEDDING_JNI_JOIN(prefix, method) prefix##_##method
#define WEDDING_JNI_NAME(prefix, method) WEDDING_JNI_JOIN(prefix, method)
#define WEDDING_HOST_NATIVE(method) WEDDING_JNI_NAME(WEDDING_JNI_PREFIX, method)

extern "C" {

JNIEXPORT void JNICALL WEDDING_HOST_NATIVE(callSetRewardedVideoCompleted)(JNIEnv*, jobject,
                                                                          jboolean result) {
  callSetRewardedVideoCompleted(result == JNI_TRUE);
}

JNIEXPORT void JNICALL WEDDING_HOST_NATIVE(callSetRewardedVideoClosed)(JNIEnv*, jobject,
                                                                       jboolean result) {
  callSetRewardedVideoClosed(result == JNI_TRUE);
}

JNIEXPORT void JNICALL WEDDING_HOST_NATIVE(callScaleMyView)(JNIEnv*, jobject, jboolean result) {
  callScaleMyView(result == JNI_TRUE);
}

}  // extern "C"
