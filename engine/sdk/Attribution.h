#pragma once
// Stand-in for the install-attribution service: an instance per API key that the game connects at its
// first start and on every return from a pause. Nothing is answered; connections are logged and counted.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AttributionInstance {
 public:
  explicit AttributionInstance(std::string apiKey);
  const std::string& apiKey() const { return apiKey_; }
  /// The key is 32 upper-case letters and digits.
  bool valid() const { return valid_; }
  /// Connects (logged). An instance with an invalid key logs an error and does not connect.
  void Connect();
  int connects() const { return connects_; }

 private:
  std::string apiKey_;
  bool valid_;
  int connects_ = 0;
};

class Attribution {
 public:
  /// The instance for `apiKey` (the same one for the same key).
  AttributionInstance& GetInstance(std::string_view apiKey);
  /// Connections made through every instance.
  int connects() const;

  static bool IsValidKey(std::string_view apiKey);

 private:
  std::map<std::string, std::unique_ptr<AttributionInstance>, std::less<>> instances_;
};

}  // namespace engine
