/*
 * Brings the database's schema up to date in a single transaction, so a migration that fails
 * leaves neither its changes nor its version row behind. The highest number in schema_version
 * decides which migrations still run.
 */
#include "score/PostgresMigrations.h"

#include <stdexcept>
#include <string>

namespace plimbury_score {

namespace {
// Any fixed number: every server takes the same lock before it looks at the schema.
constexpr int64_t kMigrationLock = 0x706c696d62;
}  // namespace

int MigratePostgres(pqxx::connection& connection) {
  const std::vector<Migration>& migrations = PostgresMigrations();
  pqxx::work work(connection);
  // Taken before the version is read, so a second server waits and then sees the first one's rows.
  // The end of the transaction releases it.
  work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
  work.exec(
      "CREATE TABLE IF NOT EXISTS schema_version("
      "version INTEGER PRIMARY KEY, name TEXT NOT NULL, applied TIMESTAMPTZ NOT NULL DEFAULT now())");
  // An empty table gives 0.
  int version = work.exec1("SELECT COALESCE(MAX(version), 0) FROM schema_version")[0].as<int>();
  if (!migrations.empty() && version > migrations.back().version) {
    throw std::runtime_error("the database's schema is version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(migrations.back().version));
  }
  for (const Migration& migration : migrations) {
    // At version 3, migrations 1 to 3 are skipped and 4 runs next.
    if (migration.version <= version) continue;
    work.exec(std::string(migration.sql));
    work.exec_params("INSERT INTO schema_version(version, name) VALUES($1, $2)", migration.version,
                     std::string(migration.name));
    version = migration.version;
  }
  work.commit();
  return version;
}

}  // namespace plimbury_score
