#pragma once
// A data asset with one number; nothing reads it.

namespace game {

struct Test_Script {
  int gem = 0;
};

}  // namespace game
