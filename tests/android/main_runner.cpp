// What SDL's Android activity does to start the game, on this machine: its nativeRunMain opens
// the game's library by path, finds the main function by name and calls it with the activity's
// arguments after a first one, on the Java thread that called it.
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#define WEDDING_RUNNER_JOIN(prefix, method) prefix##_##method
#define WEDDING_RUNNER_NAME(prefix, method) WEDDING_RUNNER_JOIN(prefix, method)
#define WEDDING_RUNNER_NATIVE(method) WEDDING_RUNNER_NAME(WEDDING_RUNNER_PREFIX, method)

namespace {
std::string text(JNIEnv* env, jstring s) {
  const char* chars = env->GetStringUTFChars(s, nullptr);
  std::string copy = chars;
  env->ReleaseStringUTFChars(s, chars);
  return copy;
}
}  // namespace

extern "C" JNIEXPORT jint JNICALL WEDDING_RUNNER_NATIVE(nativeRunMain)(JNIEnv* env, jclass,
                                                                       jstring library,
                                                                       jstring function,
                                                                       jobjectArray arguments) {
  const std::string path = text(env, library), name = text(env, function);
  void* handle = dlopen(path.c_str(), RTLD_GLOBAL | RTLD_NOW);
  if (!handle) {
    std::fprintf(stderr, "nativeRunMain: cannot open %s: %s\n", path.c_str(), dlerror());
    return -1;
  }
  using Main = int (*)(int, char**);
  auto main = reinterpret_cast<Main>(dlsym(handle, name.c_str()));
  if (!main) {
    std::fprintf(stderr, "nativeRunMain: %s has no %s\n", path.c_str(), name.c_str());
    dlclose(handle);
    return -1;
  }
  std::vector<std::string> args{"app_process"};
  for (jsize i = 0; i < env->GetArrayLength(arguments); ++i) {
    auto arg = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
    args.push_back(text(env, arg));
    env->DeleteLocalRef(arg);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int status = main(int(args.size()), argv.data());
  dlclose(handle);
  return status;
}
