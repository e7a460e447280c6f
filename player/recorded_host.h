// The platform's host as the session installs it for the bridge: every call goes through to
// the host, and each one the host answers is recorded with the engine time (for the state dump
// and the tests).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/host.h"

namespace player {

class RecordedHost final : public Host {
 public:
  struct Call {
    double time;  // engine seconds
    std::string method;
  };

  explicit RecordedHost(std::unique_ptr<Host> host) : host_(std::move(host)) {}
  bool callStatic(const char* method, const char* signature) override;

  Host* host() const { return host_.get(); }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::unique_ptr<Host> host_;
  std::vector<Call> calls_;
};

}  // namespace player
