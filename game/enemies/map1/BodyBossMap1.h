/*
 * Clip events arrive here as method calls, and each one switches a single hit-box object through
 * the null-tolerant Show helper. The boss works in the other direction: it calls HideAll when a
 * state completes, when a blow staggers it, when it dies and when a new life starts, so a clip cut
 * short leaves no box on.
 */
#pragma once
// The body relay of BossMap1: the clips switch its eight hit-box objects (SetEnb_Atk2 / SetDis_Atk2,
// SetEnb_Atk3 / SetDis_Atk3, SetEnb_Atk7_1..5 / SetDis_Atk7_1..5, SetEnb_Atk8 / SetDis_Atk8); the end
// of the reappearance slash (SetDis_Atk8) also ends the boss's immunity.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class BossMap1;

class BodyBossMap1 : public BodyEnemy {
 public:
  engine::Ref<engine::GameObject> obj_Atk_2, obj_Atk_3, obj_Atk_7_1, obj_Atk_7_2, obj_Atk_7_3, obj_Atk_7_4,
      obj_Atk_7_5, obj_Atk_8;
  // May be empty: SetDis_Atk8 then still closes its box but reports nothing to the boss.
  engine::Ref<BossMap1> bossMap1;

  void SetEnb_Atk2() { Show(obj_Atk_2, true); }
  void SetDis_Atk2() { Show(obj_Atk_2, false); }
  void SetEnb_Atk3() { Show(obj_Atk_3, true); }
  void SetDis_Atk3() { Show(obj_Atk_3, false); }
  void SetEnb_Atk7_1() { Show(obj_Atk_7_1, true); }
  void SetDis_Atk7_1() { Show(obj_Atk_7_1, false); }
  void SetEnb_Atk7_2() { Show(obj_Atk_7_2, true); }
  void SetDis_Atk7_2() { Show(obj_Atk_7_2, false); }
  void SetEnb_Atk7_3() { Show(obj_Atk_7_3, true); }
  void SetDis_Atk7_3() { Show(obj_Atk_7_3, false); }
  void SetEnb_Atk7_4() { Show(obj_Atk_7_4, true); }
  void SetDis_Atk7_4() { Show(obj_Atk_7_4, false); }
  void SetEnb_Atk7_5() { Show(obj_Atk_7_5, true); }
  void SetDis_Atk7_5() { Show(obj_Atk_7_5, false); }
  void SetEnb_Atk8() { Show(obj_Atk_8, true); }
  // Defined in the .cpp because it calls into BossMap1, which is just forward-declared here.
  void SetDis_Atk8();
  /// Every hit-box object off.
  void HideAll();

  // HideAll is left out of this list: the boss calls it directly, not by name.
  ENGINE_METHODS(BodyBossMap1, BodyEnemy, ENGINE_METHOD(SetEnb_Atk2), ENGINE_METHOD(SetDis_Atk2),
                 ENGINE_METHOD(SetEnb_Atk3), ENGINE_METHOD(SetDis_Atk3), ENGINE_METHOD(SetEnb_Atk7_1),
                 ENGINE_METHOD(SetDis_Atk7_1), ENGINE_METHOD(SetEnb_Atk7_2), ENGINE_METHOD(SetDis_Atk7_2),
                 ENGINE_METHOD(SetEnb_Atk7_3), ENGINE_METHOD(SetDis_Atk7_3), ENGINE_METHOD(SetEnb_Atk7_4),
                 ENGINE_METHOD(SetDis_Atk7_4), ENGINE_METHOD(SetEnb_Atk7_5), ENGINE_METHOD(SetDis_Atk7_5),
                 ENGINE_METHOD(SetEnb_Atk8), ENGINE_METHOD(SetDis_Atk8))

 private:
  static void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
  }
};

}  // namespace game
