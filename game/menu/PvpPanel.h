#pragma once
// The PvP lobby of the menu: the player's card, the tickets, the gem bet, three battle boosts and a
// simulated matchmaking. A search runs 4.8 s ("Searching"), then spends a ticket and draws an
// opponent card (avatar, a guest name from "name_player", a level near the hero's and a rating near
// the player's), and 2 s later loads the battle in PvP. Opening the lobby resets it; a second press
// of the search button cancels a running search without spending a ticket.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class PvpPanel : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;
  using ImageRef = engine::Ref<engine::UIImage>;

  static inline engine::Ref<PvpPanel> Instance;

  TextRef txtBetgem, txttotalTurn;
  ObjRef maskBtn, maskSearching, maskStart;
  ImageRef avatar_player, avatar_Enemy;
  TextRef name_Player, name_Enemy, level_Player, level_Enemy;
  ButtonRef searchBtn, btnChoiceGem, btnExit;
  int numberClickSearch = 0;
  ObjRef popupTurnAds, objGotoShop, maskAds;
  ButtonRef btndef, btnHp, btnAtk;
  engine::SequenceHandle co;

  void OnCreate() override;
  void OnEnable() override;

  void BtnChoiceBet();
  void BtnBetGem(int betIndex);
  void BtnSearch();
  void BtnGotoShop();
  void BtnPopupTurn();
  void BtnCancel_PopupTurn();
  void BtnWatchAds();
  /// A ticket video was watched to its reward: one ticket more.
  void Rewardupturn();
  void LoadingFight();
  void SetInfoEnemy();
  void LoadJson();
  void DecodeJson(const std::string& jsonData);

  ENGINE_METHODS(PvpPanel, Behaviour, ENGINE_METHOD(BtnChoiceBet), ENGINE_METHOD(BtnBetGem),
                 ENGINE_METHOD(BtnSearch), ENGINE_METHOD(BtnGotoShop), ENGINE_METHOD(BtnPopupTurn),
                 ENGINE_METHOD(BtnCancel_PopupTurn), ENGINE_METHOD(BtnWatchAds), ENGINE_METHOD(Rewardupturn),
                 ENGINE_METHOD(LoadingFight))

 private:
  engine::Sequence DellaySearching();
  void SetTicketsText();
  void SetSearchLabel(const char* text);
};

}  // namespace game
