#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An 8-bit RGBA image; rows from top to bottom as in the file, 4 bytes per pixel.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Any PNG (palette, grey, 16-bit, with or without alpha) is converted to 8-bit RGBA. Every function
// returns false with a message in `error` (if given) on a bad image or file; none of them crashes on
// bad input. Images larger than 8192 pixels a side are refused.
bool DecodePng(std::string_view bytes, Image* out, std::string* error = nullptr);
bool EncodePng(const Image& image, std::string* out, std::string* error = nullptr);
bool ReadPng(const std::string& path, Image* out, std::string* error = nullptr);
// Written atomically (see WriteFileAtomic).
bool WritePng(const std::string& path, const Image& image, std::string* error = nullptr);

}  // namespace engine
