#include "app/App.h"

#include <cstdio>

namespace app {
int Main(int argc, char** argv) {
  std::fprintf(stderr, "brawler: not yet runnable\n");
  return 1;
}
}  // namespace app
