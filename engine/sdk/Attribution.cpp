/*
 * Hands out one connection object per API key and counts the connections made through them.
 */
#include "engine/sdk/Attribution.h"

#include "engine/core/Log.h"

namespace engine {

bool Attribution::IsValidKey(std::string_view apiKey) {
  if (apiKey.size() != 32) return false;
  for (char c : apiKey)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// valid_ is computed from the member apiKey_, since the parameter has been moved from; this relies
// on apiKey_ being declared before valid_.
AttributionInstance::AttributionInstance(std::string apiKey)
    : apiKey_(std::move(apiKey)), valid_(Attribution::IsValidKey(apiKey_)) {}

void AttributionInstance::Connect() {
  if (!valid_) {
    Log::Error("attribution: the API key \"" + apiKey_ +
               "\" is not 32 upper-case letters and digits (setting \"attribution.apiKey\"); not connected");
    return;
  }
  ++connects_;
  Log::Info("attribution: connected");
}

// A malformed key gets an instance too; it is Connect that refuses it.
AttributionInstance& Attribution::GetInstance(std::string_view apiKey) {
  auto it = instances_.find(apiKey);
  if (it == instances_.end())
    it = instances_.emplace(std::string(apiKey), std::make_unique<AttributionInstance>(std::string(apiKey)))
             .first;
  return *it->second;
}

int Attribution::connects() const {
  int n = 0;
  for (const auto& [key, instance] : instances_) n += instance->connects();
  return n;
}

}  // namespace engine
