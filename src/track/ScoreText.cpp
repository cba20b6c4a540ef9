/*
 * Prints rounded scores into the caller's buffer and turns snprintf's result into the count
 * actually stored.
 */
#include "track/ScoreText.h"

#include <cinttypes>
#include <cstdio>

#include "platform/core/Math.h"

namespace game {
namespace {

size_t Written(int length, size_t size) {
  if (length < 0 || size == 0) return 0;
  // snprintf returns the untruncated length: 12 characters into a size of 8 store 7 and the
  // terminator, so 7 is returned.
  return static_cast<size_t>(length) < size ? static_cast<size_t>(length) : size - 1;
}

}  // namespace

size_t FormatScoreText(double score, char* buffer, size_t size) {
  return Written(std::snprintf(buffer, size, "%07" PRId64, engine::RoundToInt64(score)), size);
}

size_t FormatPointsText(double points, char* buffer, size_t size) {
  return Written(std::snprintf(buffer, size, "%" PRId64, engine::RoundToInt64(points)), size);
}

}  // namespace game
