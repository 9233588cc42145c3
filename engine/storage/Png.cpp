/*
 * Converts between PNG bytes and Image through libpng's simplified API, in memory, with file
 * versions layered on top. Reading goes from ReadWholeFile to DecodePng, and writing from
 * EncodePng to WriteFileAtomic, so the file is touched after the whole encoding has succeeded.
 * Decoder and encoder refuse the same sizes, which means an image accepted by one is within the
 * limits of the other.
 */
#include "engine/storage/Png.h"

#include <png.h>

#include <cstring>

#include "engine/storage/FileOps.h"

namespace engine {

namespace {

constexpr png_uint_32 kMaxSide = 8192;

bool Fail(std::string* error, std::string message) {
  if (error) *error = "png: " + std::move(message);
  return false;
}

}  // namespace

bool DecodePng(std::string_view bytes, Image* out, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return Fail(error, std::string("not a readable PNG: ") + image.message);
  }
  // The check stands before the buffer is allocated, because the header alone decides its size: at
  // the limit, 8192 x 8192 x 4 bytes is 256 MiB.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return Fail(error, "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                           " is out of range");
  }
  // PNG_IMAGE_SIZE below computes from this format, so it has to be set first.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    return Fail(error, "cannot decode: " + message);
  }
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgba = std::move(pixels);
  return true;
}

bool EncodePng(const Image& image, std::string* out, std::string* error) {
  if (image.width <= 0 || image.height <= 0 || image.width > static_cast<int>(kMaxSide) ||
      image.height > static_cast<int>(kMaxSide)) {
    return Fail(error, "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                           " is out of range");
  }
  // A 2x3 image needs exactly 24 bytes. libpng gets a bare pointer and would read past a shorter
  // vector.
  if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    return Fail(error, "the pixels do not match the image size");
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer this call just reports the needed size; the second call fills the buffer
  // and updates size to the bytes written.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
    return Fail(error, std::string("cannot encode: ") + png.message);
  }
  out->resize(size);
  if (!png_image_write_to_memory(&png, out->data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    return Fail(error, std::string("cannot encode: ") + png.message);
  }
  out->resize(size);
  return true;
}

bool ReadPng(const std::string& path, Image* out, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error)) return false;
  if (!DecodePng(bytes, out, error)) {
    if (error) *error += " (" + path + ")";
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, const Image& image, std::string* error) {
  std::string bytes;
  if (!EncodePng(image, &bytes, error)) return false;
  return WriteFileAtomic(path, bytes, FileOps::Real(), error);
}

}  // namespace engine
