#pragma once
// Both halves of what the server keeps, as one object: every backend implements the two together.
#include <memory>
#include <string>

#include "score/ScoreStore.h"
#include "score/SocialStore.h"

namespace plimbury_score {

class ServerStore : public ScoreStore, public SocialStore {};

inline constexpr int kDefaultPoolSize = 16;

// True for a PostgreSQL address (postgresql://... or postgres://...); anything else names a SQLite file.
bool IsPostgresAddress(const std::string& db);

// Opens the store db names, creating or migrating its tables; throws when it cannot. poolSize caps the
// connections a PostgreSQL store keeps open.
std::unique_ptr<ServerStore> OpenStore(const std::string& db, int poolSize = kDefaultPoolSize);

}  // namespace plimbury_score
