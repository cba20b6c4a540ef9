/*
 * Picks the store by the text's prefix: either PostgreSQL scheme opens a PostgresStore, anything
 * else goes to SqliteScoreStore and poolSize is ignored.
 */
#include "score/PostgresStore.h"
#include "score/ServerStore.h"
#include "score/SqliteScoreStore.h"

namespace plimbury_score {

bool IsPostgresAddress(const std::string& db) {
  return db.starts_with("postgresql://") || db.starts_with("postgres://");
}

std::unique_ptr<ServerStore> OpenStore(const std::string& db, int poolSize) {
  if (IsPostgresAddress(db)) return std::make_unique<PostgresStore>(db, poolSize);
  return std::make_unique<SqliteScoreStore>(db);
}

}  // namespace plimbury_score
