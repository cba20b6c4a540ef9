#include "score/Passwords.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace plimbury_score {

namespace {

// Each hash takes the interactive limit's memory (64 MiB): only a few run at once, so a burst of
// logins queues instead of exhausting the machine.
std::counting_semaphore<4> hashingSlots{4};

struct HashingSlot {
  HashingSlot() { hashingSlots.acquire(); }
  ~HashingSlot() { hashingSlots.release(); }
  HashingSlot(const HashingSlot&) = delete;
  HashingSlot& operator=(const HashingSlot&) = delete;
};

}  // namespace

bool StartCrypto() { return sodium_init() >= 0; }

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  HashingSlot slot;
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("password hashing ran out of memory");
  return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  HashingSlot slot;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace plimbury_score
