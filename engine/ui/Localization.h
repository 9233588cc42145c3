#pragma once
// The language of the game's texts: Vietnamese on a Vietnamese system, English otherwise. The
// system language comes from the locale environment (LC_ALL, then LC_MESSAGES, then LANG); tests
// and the driver set it directly.
#include <string>
#include <string_view>

namespace engine {

class Localization {
 public:
  static bool IsVietnamese();
  /// "vi" or "en".
  static const std::string& Language();
  /// Sets "vi" or "en"; anything else is refused with std::invalid_argument.
  static void SetLanguage(std::string_view code);
  /// Back to the language of the system.
  static void UseSystemLanguage();
  /// The language a locale name means ("vi_VN.UTF-8" -> "vi", "" or "C" -> "en").
  static std::string FromLocale(std::string_view locale);
  /// The Vietnamese or the English text, by the current language.
  static const std::string& Pick(const std::string& vietnamese, const std::string& english) {
    return IsVietnamese() ? vietnamese : english;
  }
};

}  // namespace engine
