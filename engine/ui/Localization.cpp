/*
 * Turns the one global Device's language into "vi" or "en" and writes overrides back to it;
 * nothing is cached here, so each query follows the latest override, and clearing it restores the
 * system's choice.
 */
#include "engine/ui/Localization.h"

#include <stdexcept>

#include "engine/device/Device.h"

namespace engine {

bool Localization::IsVietnamese() { return Device::Global().IsVietnamese(); }

std::string Localization::Language() { return IsVietnamese() ? "vi" : "en"; }

void Localization::SetLanguage(std::string_view code) {
  if (code != "vi" && code != "en")
    throw std::invalid_argument("language must be \"vi\" or \"en\", not \"" + std::string(code) + "\"");
  Device::Global().OverrideLanguage(code == "vi" ? Language::kVietnamese : Language::kEnglish);
}

void Localization::UseSystemLanguage() { Device::Global().OverrideLanguage(std::nullopt); }

}  // namespace engine
