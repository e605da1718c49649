// The check of a typed word against its Argon2id hash, as libsodium (and mots_acces) writes it.
#include <sodium.h>

#include "word_hash.h"

bool WordHashMatches(const std::string& hash, std::string_view line) {
  // Only a hash of the cost that mots_acces writes is tried: a damaged or altered file can neither be
  // read as a match nor make the check take the memory and the time it would name.
  return sodium_init() >= 0 && hash.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0 &&
         crypto_pwhash_str_verify(hash.c_str(), line.data(), line.size()) == 0;
}
