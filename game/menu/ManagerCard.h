#pragma once
// The card box: three face-down cards bought with badges ("HuyHieu"): card 1 for 10, card 2 for 20,
// card 3 for 50. A bought card draws one equipment piece, credits it at once, turns over to show it,
// and a claim popup follows two seconds later; claiming turns the card back. While a card turns or
// is open no card can be bought and the screen cannot be closed. Higher cards draw better grades
// and higher levels. Nothing in the game grants badges.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class ManagerCard : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  static constexpr std::array<int, 3> kPrice = {10, 20, 50};

  /// A card's piece: its stem ("KiemLuc") and level.
  struct Piece {
    std::string stem;
    int level = 0;
  };
  /// The piece of card 1..3 for the draws r1 (1..2), r2 (1..4), r3 (1..100), r4 and c (1..100).
  static Piece Draw(int card, int r1, int r2, int r3, int r4, int c);

  /// Per card 1..3 (index card - 1).
  std::array<engine::Ref<engine::Animator>, 3> anim_Card;
  std::array<engine::Ref<engine::Button>, 3> btn_Card;
  std::array<engine::Ref<engine::UIImage>, 3> sprite;
  std::array<engine::Ref<engine::Text>, 3> textLevel;
  std::array<ObjRef, 3> objLock;
  engine::Ref<engine::Button> btn_Claim, btn_Info, btn_Info_Exit;
  ObjRef obj_Claim, obj_ThongBao, obj_Info;
  engine::Ref<engine::UIImage> igClaim;
  engine::Ref<engine::Text> text_HuyHieu;
  /// A card is turning or open.
  bool isCardRotating = false;
  /// A card action is under way.
  bool isLock = false;
  /// The level of the last piece drawn, and the last draws.
  int level = 0;
  int r1 = 0, r2 = 0, r3 = 0, r4 = 0;

  /// Type 1 buys and opens card `index` (1..3); type 0 closes it.
  void Btn_Card(int index, int type);
  /// Draws, credits and shows the piece of card `index`.
  void Set_Data(int index);
  void Set_Lock(int type);
  void Set_Text_HuyHieu();
  void Show_Claim();
  void Delay_False();
  void Show_Info(int type);

  std::vector<std::string> CheckStructure() const;

  void OnStart() override;
  void OnEnable() override;

  ENGINE_METHODS(ManagerCard, engine::Behaviour, ENGINE_METHOD(Show_Claim),
                 ENGINE_METHOD(Delay_False), ENGINE_METHOD(Show_Info), ENGINE_METHOD(Set_Lock))
};

}  // namespace game
