/*
 * Closes the slash box before the boss is told to end its immunity, and clears all eight boxes for
 * a reset.
 */
#include "game/enemies/map1/BodyBossMap1.h"

#include "game/enemies/map1/BossMap1.h"

namespace game {

void BodyBossMap1::SetDis_Atk8() {
  Show(obj_Atk_8, false);
  if (bossMap1) bossMap1->XuatHien();
}

void BodyBossMap1::HideAll() {
  for (const auto* o : {&obj_Atk_2, &obj_Atk_3, &obj_Atk_7_1, &obj_Atk_7_2, &obj_Atk_7_3, &obj_Atk_7_4,
                        &obj_Atk_7_5, &obj_Atk_8})
    Show(*o, false);
}

}  // namespace game
