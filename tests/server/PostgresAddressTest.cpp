// A PostgreSQL address that reaches over the network and leaves TLS to libpq's default is made to
// require TLS with a checked certificate; local sockets and the operator's own choice stay as given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "score/PostgresAddress.h"

namespace score_test {
namespace {

TEST(PostgresAddress, NetworkHostsRequireACheckedCertificateUnlessTheOperatorChose) {
  unsetenv("PGSSLMODE");
  struct Case {
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {"postgresql://scores@db.example.com/plimbury", "postgresql://scores@db.example.com/plimbury?sslmode=verify-full"},
      {"postgresql://10.0.0.5:6432/plimbury?connect_timeout=5",
       "postgresql://10.0.0.5:6432/plimbury?connect_timeout=5&sslmode=verify-full"},
      {"postgresql://localhost,db2.example.com/plimbury", "postgresql://localhost,db2.example.com/plimbury?sslmode=verify-full"},
      {"postgresql://db.example.com/plimbury?sslmode=require", "postgresql://db.example.com/plimbury?sslmode=require"},
      {"postgresql://localhost/plimbury", "postgresql://localhost/plimbury"},
      {"postgresql://127.0.0.1:5432/plimbury", "postgresql://127.0.0.1:5432/plimbury"},
      {"postgresql:///plimbury?host=/run/postgresql", "postgresql:///plimbury?host=/run/postgresql"},
      {"postgres:///plimbury", "postgres:///plimbury"},
  };
  for (const Case& c : cases) EXPECT_EQ(plimbury_score::SecuredPostgresAddress(c.given), c.expected) << c.given;

  setenv("PGSSLMODE", "disable", 1);
  EXPECT_EQ(plimbury_score::SecuredPostgresAddress("postgresql://db.example.com/p"), "postgresql://db.example.com/p");
  unsetenv("PGSSLMODE");
}

TEST(PostgresAddress, AnUnreadableAddressFailsWithoutRepeatingIt) {
  try {
    plimbury_score::SecuredPostgresAddress("postgresql://user:s3cret@host/db?nosuchoption=1");
    FAIL() << "accepted";
  } catch (const std::invalid_argument& failure) {
    EXPECT_EQ(std::string(failure.what()).find("s3cret"), std::string::npos);
  }
}

}  // namespace
}  // namespace score_test
