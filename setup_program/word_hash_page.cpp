// The check of a typed word against its Argon2id hash in the page: the page's copy of libsodium
// (libsodium-wrappers-sumo, loaded by the page before adapte starts), with the same rules.
#include <emscripten.h>

#include "word_hash.h"

namespace {
// clang-format off
EM_JS(int, PageWordHashMatches, (const char* hash, const char* line, int length), {
  const sodium = Module.apivol.sodium;
  if (!sodium) return 0;
  const h = UTF8ToString(hash);
  const words = HEAPU8.slice(line, line + length);
  try {
    return h.length < sodium.crypto_pwhash_STRBYTES &&
           !sodium.crypto_pwhash_str_needs_rehash(h, sodium.crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                  sodium.crypto_pwhash_MEMLIMIT_INTERACTIVE) &&
           sodium.crypto_pwhash_str_verify(h, words) ? 1 : 0;
  } catch (e) {
    return 0;  // a damaged hash
  }
});
// clang-format on
}  // namespace

bool WordHashMatches(const std::string& hash, std::string_view line) {
  // Only a hash of the cost that mots_acces writes is tried, as in the programs for this machine.
  return PageWordHashMatches(hash.c_str(), line.data(), static_cast<int>(line.size())) != 0;
}
