#include "score/PostgresPool.h"

namespace plimbury_score {

PostgresPool::PostgresPool(std::string address, int size, Prepare prepare)
    : address_(std::move(address)), size_(size < 1 ? 1 : size), prepare_(std::move(prepare)) {}

std::unique_ptr<pqxx::connection> PostgresPool::Open() {
  auto connection = std::make_unique<pqxx::connection>(address_);
  if (prepare_) prepare_(*connection);
  return connection;
}

PostgresPool::Lease::Lease(PostgresPool& pool) : pool_(pool) {
  {
    std::unique_lock lock(pool_.mutex_);
    pool_.freed_.wait(lock, [&] { return !pool_.idle_.empty() || pool_.open_ < pool_.size_; });
    if (!pool_.idle_.empty()) {
      connection_ = std::move(pool_.idle_.back());
      pool_.idle_.pop_back();
      return;
    }
    ++pool_.open_;  // the slot is ours while the connection opens outside the lock
  }
  try {
    connection_ = pool_.Open();
  } catch (...) {
    std::lock_guard lock(pool_.mutex_);
    --pool_.open_;
    pool_.freed_.notify_one();
    throw;
  }
}

PostgresPool::Lease::~Lease() {
  std::lock_guard lock(pool_.mutex_);
  // A connection the server dropped (restart, failover) is not handed out again; the next lease opens anew.
  if (connection_ && connection_->is_open()) {
    pool_.idle_.push_back(std::move(connection_));
  } else {
    --pool_.open_;
  }
  pool_.freed_.notify_one();
}

}  // namespace plimbury_score
