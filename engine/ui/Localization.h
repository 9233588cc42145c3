#pragma once
// The language of the game's texts: Vietnamese on a Vietnamese system, English otherwise. The
// language is the device's (engine/device/Device.h: the "device.language" setting, else the locale
// environment); tests and the driver set it here.
#include <string>
#include <string_view>

namespace engine {

class Localization {
 public:
  static bool IsVietnamese();
  /// "vi" or "en".
  static std::string Language();
  /// Sets "vi" or "en"; anything else is refused with std::invalid_argument.
  static void SetLanguage(std::string_view code);
  /// Back to the language of the system.
  static void UseSystemLanguage();
  /// The Vietnamese or the English text, by the current language.
  static const std::string& Pick(const std::string& vietnamese, const std::string& english) {
    return IsVietnamese() ? vietnamese : english;
  }
};

}  // namespace engine
