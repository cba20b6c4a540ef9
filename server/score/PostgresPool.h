#pragma once
// A bounded pool of PostgreSQL connections, each with the store's statements prepared once when it
// opens. A caller waits for a free connection when all are out; a broken one is dropped and reopened.
#include <pqxx/pqxx>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plimbury_score {

class PostgresPool {
 public:
  using Prepare = std::function<void(pqxx::connection&)>;
  // Opens nothing yet: connections open on first need, up to size.
  PostgresPool(std::string address, int size, Prepare prepare);

  class Lease {
   public:
    explicit Lease(PostgresPool& pool);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *connection_; }
    pqxx::connection* operator->() { return connection_.get(); }

   private:
    PostgresPool& pool_;
    std::unique_ptr<pqxx::connection> connection_;
  };

  std::unique_ptr<pqxx::connection> Open();

 private:
  std::string address_;
  int size_;
  Prepare prepare_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  int open_ = 0;  // leased and idle together
};

}  // namespace plimbury_score
