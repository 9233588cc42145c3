#pragma once
// The input format of the fuzz targets that read one of several files: the file's name on the first
// line, its content after it (the seed corpus is made of the shipped files in that form).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

struct NamedInput {
  std::string name;
  std::string content;
};

inline NamedInput SplitNamed(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t nl = text.find('\n');
  if (nl == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, nl)), std::string(text.substr(nl + 1))};
}

}  // namespace fuzz
