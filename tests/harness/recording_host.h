// A stand-in host activity for tests: it answers every static method and remembers each call
// as "method" + "signature", in order.
#pragma once

#include <string>
#include <vector>

#include "app/host.h"

namespace testkit {

class RecordingHost final : public Host {
 public:
  explicit RecordingHost(std::vector<std::string>* calls) : calls_(calls) {}
  bool callStatic(const char* method, const char* signature) override {
    calls_->push_back(std::string(method) + signature);
    return true;
  }

 private:
  std::vector<std::string>* calls_;
};

}  // namespace testkit
