#include "engine/ui/Localization.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

std::optional<std::string>& Chosen() {
  static std::optional<std::string> language;
  return language;
}

std::string SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return Localization::FromLocale(v);
  return "en";
}

}  // namespace

std::string Localization::FromLocale(std::string_view locale) {
  bool vi = locale.size() >= 2 && (locale[0] == 'v' || locale[0] == 'V') && (locale[1] == 'i' || locale[1] == 'I') &&
            (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.' || locale[2] == '@');
  return vi ? "vi" : "en";
}

const std::string& Localization::Language() {
  auto& c = Chosen();
  if (!c) c = SystemLanguage();
  return *c;
}

bool Localization::IsVietnamese() { return Language() == "vi"; }

void Localization::SetLanguage(std::string_view code) {
  if (code != "vi" && code != "en")
    throw std::invalid_argument("language must be \"vi\" or \"en\", not \"" + std::string(code) + "\"");
  Chosen() = std::string(code);
}

void Localization::UseSystemLanguage() { Chosen().reset(); }

}  // namespace engine
