/*
 * Checks that an image survives encoding to PNG and decoding, through a file and in memory, and
 * that bad input comes back as false with an error text. Both directions start from the same small
 * sample, which is either kept whole or spoiled in one way for each case.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/storage/Png.h"

namespace engine {
namespace {

Image Sample() {
  Image img;
  img.width = 3;
  img.height = 2;
  for (int i = 0; i < img.width * img.height; ++i) {
    // Pixel 0 becomes 0, 255, 0 with alpha 0 and pixel 5 becomes 200, 250, 35 with alpha 250. A
    // colour under zero alpha shows up any loss from multiplying by alpha.
    img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i),
                                     static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 50)});
  }
  return img;
}

TEST(Png, RoundTripsPixelsThroughAFile) {
  TempDir tmp;
  const Image img = Sample();
  std::string error;
  ASSERT_TRUE(WritePng(tmp / "Screen.png", img, &error)) << error;
  Image back;
  ASSERT_TRUE(ReadPng(tmp / "Screen.png", &back, &error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, img.rgba);  // first row first, alpha kept as is
}

TEST(Png, BadFilesAreReportedNotFatal) {
  std::string good;
  ASSERT_TRUE(EncodePng(Sample(), &good));
  std::string bad_crc = good;
  // Flips four bits of one byte in the middle and keeps the length.
  bad_crc[bad_crc.size() / 2] ^= 0x55;
  // The first eight bytes are the PNG signature, so the third case is a signature with nothing
  // behind it and the fifth has filler where the chunks belong.
  const std::string cases[] = {"",
                               "not a png",
                               good.substr(0, 8),
                               good.substr(0, good.size() / 2),
                               good.substr(0, 8) + std::string(100, '\x7f'),
                               bad_crc};
  for (const std::string& bytes : cases) {
    Image out;
    std::string error;
    EXPECT_FALSE(DecodePng(bytes, &out, &error)) << "size " << bytes.size();
    EXPECT_NE(error.find("png:"), std::string::npos) << error;
  }
  TempDir tmp;
  Image out;
  std::string error;
  EXPECT_FALSE(ReadPng(tmp / "missing.png", &out, &error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

TEST(Png, RefusesImagesThatDoNotAddUp) {
  Image empty;
  Image short_pixels = Sample();
  // Leaves 23 bytes where 3 by 2 pixels of four bytes need 24.
  short_pixels.rgba.pop_back();
  Image huge = Sample();
  // The pixel data still fits a width of 3, so the claimed size and the bytes disagree widely.
  huge.width = 100000;
  for (const Image* img : {&empty, &short_pixels, &huge}) {
    std::string out, error;
    EXPECT_FALSE(EncodePng(*img, &out, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
