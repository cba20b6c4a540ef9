#pragma once
// The PostgreSQL schema as numbered SQL files (migrations/postgresql/NNNN_*.sql, built into the
// program), applied in order at start.
#include <pqxx/pqxx>

#include <string_view>
#include <vector>

namespace plimbury_score {

struct Migration {
  int version = 0;
  std::string_view name;
  std::string_view sql;
};

// In version order; made by the build from the folder.
const std::vector<Migration>& PostgresMigrations();

// Applies the files newer than the database's schema_version in one transaction, under a lock so
// that servers starting together apply each once. Returns the version the database is at.
int MigratePostgres(pqxx::connection& connection);

}  // namespace plimbury_score
