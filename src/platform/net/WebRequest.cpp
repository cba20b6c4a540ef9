/*
 * Records a request's outcome once: the first call wins and later ones change nothing.
 */
#include "platform/net/WebRequest.h"

namespace engine::net {

void WebRequest::Finish(long status, std::string body, std::string error) {
  if (done_) return;
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_ = true;
}

}  // namespace engine::net
