#include "platform/net/WaitRequest.h"

#include <stdexcept>

namespace engine::net {

void WaitRequest::await_suspend(engine::Routine::Handle h) const {
  h.promise().wait.kind = engine::RoutineWait::Kind::Until;
  // The handle is shared, so the request outlives the wait even if every other holder lets go.
  h.promise().wait.predicate = [request = request] { return request->Done(); };
}

const WebRequest& WaitRequest::await_resume() const {
  if (!request) throw std::logic_error("awaited a web request that was never made");
  return *request;
}

}  // namespace engine::net
