/*
 * Hands out dense query ids and stores cast results in a table indexed by them.
 */
#include "engine/core/ComponentType.h"

#include <algorithm>

namespace engine {

int NextComponentQueryId() {
  static int next = 0;
  return next++;
}

int32_t ComponentType::Remember(size_t id, const Behaviour* from, const void* cast) const {
  // At least doubles the table; slots not yet asked about hold kUnknown.
  if (id >= casts_.size()) casts_.resize(std::max<size_t>(id + 1, casts_.size() * 2), kUnknown);
  int32_t offset =
      cast ? static_cast<int32_t>(static_cast<const char*>(cast) - reinterpret_cast<const char*>(from))
           : kNotOne;
  casts_[id] = offset;
  return offset;
}

}  // namespace engine
