#pragma once
// The body relay of MiniBoss1: the hook clip shows the hook (MocXichEnb); the attack clips switch the
// swing boxes (Enb1 / Dis1, Enb2 / Dis2), the charge boxes (EnbHulk1 / DisHulk1, EnbHulk2 / DisHulk2)
// and the three saws (Enb_LuoiCua_1..3 / Dis_LuoiCua_1..3), and end with CompleteState.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class MiniBoss1;

class BodyMiniBoss : public BodyEnemy {
 public:
  engine::Ref<MiniBoss1> miniBoss1;
  engine::Ref<engine::GameObject> obj_LuoiCua1, obj_LuoiCua2, obj_LuoiCua3;

  void MocXichEnb();
  void MocXichDis();
  void Enb1();
  void Dis1();
  void Enb2();
  void Dis2();
  void EnbHulk1();
  void DisHulk1();
  void EnbHulk2();
  void DisHulk2();
  void Enb_LuoiCua_1() { Show(obj_LuoiCua1, true); }
  void Enb_LuoiCua_2() { Show(obj_LuoiCua2, true); }
  void Enb_LuoiCua_3() { Show(obj_LuoiCua3, true); }
  void Dis_LuoiCua_1() { Show(obj_LuoiCua1, false); }
  void Dis_LuoiCua_2() { Show(obj_LuoiCua2, false); }
  void Dis_LuoiCua_3() { Show(obj_LuoiCua3, false); }
  void CompleteState() override;

  ENGINE_METHODS(BodyMiniBoss, BodyEnemy, ENGINE_METHOD(MocXichEnb), ENGINE_METHOD(MocXichDis),
                 ENGINE_METHOD(Enb1), ENGINE_METHOD(Dis1), ENGINE_METHOD(Enb2), ENGINE_METHOD(Dis2),
                 ENGINE_METHOD(EnbHulk1), ENGINE_METHOD(DisHulk1), ENGINE_METHOD(EnbHulk2),
                 ENGINE_METHOD(DisHulk2), ENGINE_METHOD(Enb_LuoiCua_1), ENGINE_METHOD(Enb_LuoiCua_2),
                 ENGINE_METHOD(Enb_LuoiCua_3), ENGINE_METHOD(Dis_LuoiCua_1), ENGINE_METHOD(Dis_LuoiCua_2),
                 ENGINE_METHOD(Dis_LuoiCua_3))

 private:
  static void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
  }
};

}  // namespace game
