#include "android/jni_host.h"

#include "app/game_application.h"
#include "engine/log.h"
#include "game/scene_table.h"

const char* const kHostActivityClass = WEDDING_HOST_CLASS;

namespace {
// A failed lookup leaves a pending Java exception; the game goes on, so it is cleared here
// (always, before the result is tested: a null result comes with the exception).
bool clearPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}
}  // namespace

JNIEnv* JniHost::environment() {
  void* env = nullptr;
  if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
  // The engine thread lives as long as the process, so it stays attached.
  JNIEnv* attached = nullptr;
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK)
    return nullptr;
  return attached;
}

bool JniHost::callStatic(const char* method, const char* signature) {
  JNIEnv* env = environment();
  if (!env) {
    eng::logf(eng::LogLevel::Warn, "host", "no JNI environment for %s", method);
    return false;
  }
  jclass host = env->FindClass(kHostActivityClass);
  if (clearPendingException(env) || !host) {
    eng::logf(eng::LogLevel::Warn, "host", "host class %s not found", kHostActivityClass);
    return false;
  }
  jmethodID id = env->GetStaticMethodID(host, method, signature);
  if (clearPendingException(env) || !id) {
    eng::logf(eng::LogLevel::Warn, "host", "host has no static %s%s", method, signature);
    env->DeleteLocalRef(host);
    return false;
  }
  env->CallStaticVoidMethod(host, id);
  if (clearPendingException(env))
    eng::logf(eng::LogLevel::Warn, "host", "host method %s threw", method);
  env->DeleteLocalRef(host);
  return true;
}

namespace {
JavaVM* loadedBy = nullptr;
}  // namespace

JavaVM* loadingVm() {
  return loadedBy;
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  loadedBy = vm;
  setCurrentHost(std::make_unique<JniHost>(vm));
  installSceneTable();
  wedding_main();
  return JNI_VERSION_1_6;
}
