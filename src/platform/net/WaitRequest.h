#pragma once
// `co_await engine::net::WaitRequest{request}` inside a routine: resumes in the routine phase of the first
// frame at which the request is done, and yields the finished request.
#include <utility>

#include "platform/core/Routine.h"
#include "platform/net/WebRequest.h"

namespace engine::net {

struct WaitRequest {
  // A constructor rather than aggregate initialisation: GCC 12 destroys aggregate-initialised
  // temporaries of a co_await twice, which would release the request's handle one time too many.
  explicit WaitRequest(WebRequestHandle awaited) : request(std::move(awaited)) {}
  WebRequestHandle request;
  bool await_ready() const noexcept { return !request || request->Done(); }
  void await_suspend(engine::Routine::Handle h) const;
  const WebRequest& await_resume() const;
};

}  // namespace engine::net
