// Checks screenshots of the window: each named PNG is a picture (not blank: enough colours and
// contrast), and with --moves BEFORE AFTER the second differs from the first (the fight moved
// between them). Prints one line per check and "N passed, N failed"; exits 1 when any failed.
//   shot_check FILE... [--moves BEFORE AFTER]...
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Png.h"

namespace {

bool Load(const std::string& path, engine::Image* img) {
  std::string error;
  if (engine::ReadPng(path, img, &error)) return true;
  std::printf("FAIL\t%s\tcannot be read: %s\n", path.c_str(), error.c_str());
  return false;
}

/// Not blank: at least 16 colours (4 bits a channel) and a spread of brightness.
bool NotBlank(const std::string& path) {
  engine::Image img;
  if (!Load(path, &img)) return false;
  std::set<int> colours;
  double sum = 0, sq = 0;
  size_t n = static_cast<size_t>(img.width) * img.height;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &img.rgba[i * 4];
    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    double l = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    sum += l, sq += l * l;
  }
  double mean = n ? sum / n : 0, spread = n ? std::sqrt(std::max(0.0, sq / n - mean * mean)) : 0;
  bool ok = n > 0 && colours.size() >= 16 && spread >= 8;
  std::printf("%s\t%s\t%dx%d, %zu colours, brightness spread %.1f\n", ok ? "ok" : "FAIL", path.c_str(),
              img.width, img.height, colours.size(), spread);
  return ok;
}

/// The second picture differs from the first in at least 0.2 % of its pixels.
bool Moves(const std::string& before, const std::string& after) {
  engine::Image a, b;
  if (!Load(before, &a) || !Load(after, &b)) return false;
  if (a.width != b.width || a.height != b.height) {
    std::printf("FAIL\t%s -> %s\tsizes differ\n", before.c_str(), after.c_str());
    return false;
  }
  size_t n = static_cast<size_t>(a.width) * a.height, changed = 0;
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > 12) {
        ++changed;
        break;
      }
  double share = n ? 100.0 * changed / n : 0;
  bool ok = share >= 0.2;
  std::printf("%s\t%s -> %s\t%.2f %% of the pixels changed\n", ok ? "ok" : "FAIL", before.c_str(), after.c_str(),
              share);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int passed = 0, failed = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool ok;
    if (a == "--moves") {
      if (i + 2 >= argc) {
        std::fprintf(stderr, "usage: shot_check FILE... [--moves BEFORE AFTER]...\n");
        return 2;
      }
      ok = Moves(argv[i + 1], argv[i + 2]);
      i += 2;
    } else {
      ok = NotBlank(a);
    }
    (ok ? passed : failed) += 1;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
