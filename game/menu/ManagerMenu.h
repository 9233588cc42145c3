#pragma once
// The controller of the menu scene. Its creation step writes the saved state a save starts with and
// runs the daily resets; its first start fills the screens; it then opens the panels, launches the
// three modes, earns and spends the currencies and shows the campaign map. Its statics carry the
// player's choices into the battle scene and outlive the menu scene.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/LevelData.h"
#include "game/data/MenuData.h"
#include "game/services/Avatars.h"

namespace game {

class TimeGoogle;
class ScrollSnapRect;
class ManagerTreeSkill;
class ManagerWheel;
class ManagerCard;
class ManagerMission;
class DaillyGift;
class Tutorial;
class Tutorial3;
class PanelVideo;

using ObjRef = engine::Ref<engine::GameObject>;
using TextRef = engine::Ref<engine::Text>;
using ImageRef = engine::Ref<engine::UIImage>;
using ButtonRef = engine::Ref<engine::Button>;

class ManagerMenu : public engine::Behaviour {
 public:
  // ---- statics: they live for the whole run ----
  /// The live menu manager (absent while no menu scene is loaded).
  static inline engine::Ref<ManagerMenu> Instance;
  /// The mode of the next fight: 0 campaign, 1 survival, 2 PvP. Set by the launches.
  static inline int typeMode = 0;
  /// One-battle boosts bought before a survival or PvP fight; cleared at every menu start.
  static inline int itemDef = 0;
  static inline int itemHp = 0;
  static inline int itemAtk = 0;
  /// The PvP bet in gems, the drawn opponent's name, level and avatar index (set by the PvP lobby).
  static inline int betGem = 0;
  static inline std::string nameEnemyAI;
  static inline int level_PvP = 0;
  static inline int avatar_PvP = 0;
  /// Set by the battle to open the daily gift at the next menu start, which clears it.
  static inline bool openfirst = false;
  /// The survival milestone keys "stage1" .. "stage20".
  static const std::array<std::string, 20> MILESSURVIVAL;

  // Key names.
  static constexpr const char* USERNAME = "username";
  static constexpr const char* BESTSTAGESURVIVAL = "beststagesurvival";
  static constexpr const char* BESTTIMESURVIVAL = "besttimesurvival";
  static constexpr const char* BESTGOLDSURVIVAL = "bestgoldsurvival";
  static constexpr const char* BESTDIAMONDSURVIVAL = "bestdiamondsurvival";
  static constexpr const char* BESTKILL = "bestkill";
  static constexpr const char* NAMEHERO = "namehero";
  static constexpr const char* DAILYGIFT = "dailygift";
  static constexpr const char* CLAIMDAILYGIFT = "claimdailygift";
  static constexpr const char* ELO = "elo";
  static constexpr const char* WINRATING = "winrating";
  static constexpr const char* TURNPVPINDAY = "turnpvp";
  static constexpr const char* TOTALTURNPVP = "totalturnpvp";
  static constexpr const char* LOCKSURVIVAL = "unlock_survival";
  static constexpr const char* LOCKPVP = "unlock_pvp";

  // ---- data records (set when the scene is built) ----
  DControlData dControlData;
  DPlayer dPlayer;
  /// One mission record per mission kind 0..13, by kind.
  std::vector<DMission> dMission_List;
  Info_Tree_Skill info_Tree_Skill;
  DCoinMission dCoinMission;
  DInfoComplete dInfoComplete;

  // ---- saved state and daily resets ----
  engine::Ref<TimeGoogle> timeGoogle;
  /// The gated day of this start (0: none) and the calendar day, both as whole-date numbers.
  int daySpin = 0;
  int dayMission = 0;
  std::vector<int> list_ML_Random;
  /// The mission kinds drawn, in drawing order; emptied only when the manager is created.
  std::vector<int> list_ML_Random_Choose;

  // ---- main panels and overlays ----
  ObjRef startPanel, menuPanel, inventoryPanel, upgradePanel, shopPanel, missionPanel, obj_Card_Panel;
  ObjRef faceBookPanel, videoPanel, obj_Wheel, obj_Option, survivalPanel;
  ObjRef heroPanel, skillPanel, equipPanel, weaponPanel;
  ObjRef obj_Shop_Item, obj_Shop_Stamina, obj_Shop_Weapon, obj_Shop_Coin;
  ObjRef obj_Shop_Item_S, obj_Shop_Stamina_S, obj_Shop_Weapon_S, obj_Shop_Coin_S;
  // Mode locks and their notices; the PvP notice shows its text in its first child's first child.
  ObjRef lockSurvival, lockPVP, panel_confirmSurvival, panel_confirmPvP, allAnim, allAnimPvP;
  TextRef txtConfirmUnlock;
  ObjRef panel_ThongBao_Stamina;
  /// The loading object: showing it loads the battle scene.
  ObjRef objLoadScence;
  /// The PvP lobby's object, and the object of the Elo board whose "SetStatistics" the PvP entry calls.
  ObjRef pvpPanel, loadRankPvP;
  engine::Ref<DaillyGift> dailygiftPanel;
  engine::Ref<ManagerWheel> managerWheel;
  engine::Ref<ManagerCard> managerCard;
  engine::Ref<ManagerMission> managerMission;
  /// The video ladder on the video panel; the ads facade pays its steps through it.
  engine::Ref<PanelVideo> panelVideo;
  engine::Ref<ManagerTreeSkill> managerTreeSkill;
  ObjRef panel_Tutorial, panel_Tutorial3;
  engine::Ref<Tutorial> tutorial;
  engine::Ref<Tutorial3> tutorial3;
  /// The avatar pictures by index ("Index_Avatar", the PvP opponent's `avatar_PvP`).
  std::vector<std::string> list_Avatar = AvatarPictures();
  /// The profile popup and the name labels.
  ObjRef obj_Panel_UserNam;
  TextRef textNameStart, textName_Inven, textName_Upgrade;

  // Buttons wired at the first start.
  ButtonRef btnCampain, btnShop, btnUpgrade, btnInventory, btnMission, btnFaceBook, btnVideo;
  ButtonRef btnCampain_Back, btnShop_Back, btnUpgrade_Back, btnInventory_Back, btnMission_Back,
      btnFacebook_Back, btnVideo_Back;
  ButtonRef btnHero, btnSkill, btnEquip, btnWeapon;
  ButtonRef btn_Shop_Item, btn_Shop_Weapon, btn_Shop_Coin, btn_Shop_Stamina;
  ButtonRef btn_Plus_Coin_Start, btn_Plus_Coin_Upgrade, btn_Plus_Coin_Inven, btn_Plus_Coin_Box,
      btn_Plus_Coin_Shop;
  ButtonRef btn_Plus_Stamina_Start, btn_Plus_Stamina_Upgrade, btn_Plus_Stamina_Inven, btn_Plus_Stamina_Box,
      btn_Plus_Stamina_Shop;
  ButtonRef btn_Video_Stamina, btn_Exit_Stamina;
  ButtonRef btn_Wheel, btn_Wheel_Close, btn_Card, btn_Card_Exit, btn_Option, btn_Option_Exit;

  // ---- currency, experience and boosts ----
  /// Extra shares of coins and experience earned in the menu, from skill-tree nodes 3 and 2.
  float percent_Gold = 0;
  float percent_Exp = 0;
  TextRef textLevelHero, textLevel_Upgrade, textLevel_Inventory;
  ImageRef slideImage, slideImage_Upgrade, slideImage_Inventory;
  std::array<TextRef, 6> coinTexts, dolaTexts,
      staminaTexts;  ///< start, inventory, upgrade, shop, missions, box
  /// The boost countdown widgets and their badges.
  ObjRef timeX2_Coin, timeX2_Exp, obj_X2_Coin, obj_X2_Exp;

  // ---- campaign map ----
  ObjRef transLevel, trans_Btn_Level_Map2, trans_Btn_Level_Map3, trans_Btn_Level_Map4;
  std::vector<ObjRef> ObjStar_Level;  ///< star holders of levels 1..60
  std::vector<ObjRef> Obj_Level;      ///< state holders of levels 1..60
  int countS = 0;
  ObjRef objEasy_C, objNormal_C, objHard_C;
  ObjRef textlevel_Easy_C, textlevel_Normal_C, textlevel_Hard_C;
  std::array<ObjRef, 6> maps;  ///< map1 .. map6
  ObjRef obj_E, obj_N, obj_H;
  TextRef textLevelName;
  TextRef coin_Text_Menu, gemText_Menu, exp_Text_Menu;
  TextRef textS1, textS2, textS3;
  ObjRef objS1, objS2, objS3;
  ObjRef infoPanel;
  engine::Ref<ScrollSnapRect> scrollSnapRect;

  // ---- hero statistics total and power ----
  DUpgradeHero dUpgradeHero;
  game::Inventory inventoryData;
  DDataWeapon dKiem, dSongChuy, dGay, dRiuBua;
  /// Skill-tree shares of nodes 6 to 13 (fractions), as the last total read them.
  float percent_Hp = 0, percent_Def = 0, percent_Dame = 0, percent_Attacktime = 0;
  float percent_Hp_Wp = 0, percent_Def_Wp = 0, percent_Dame_Wp = 0, percent_Attacktime_Wp = 0;
  /// The worn accessories' values (percent values divided by 100; crit too).
  float hp_Nhan_Default = 0, hp_VongCo_Default = 0, def_DaiLung_Default = 0, crit_DaiLung_Default = 0,
        def_Kinh_Default = 0, crit_Kinh_Default = 0, tangSuc_Kinh_Default = 0;
  float defaultHp = 0, defaultDame = 0, defaultDef = 0, defaultCrit = 0, defaultSpeed = 0,
        defaultAttackTime = 0;
  /// Each statistic on the start, inventory and upgrade screens; the power on the start screen.
  TextRef hp_text, hp_text_Inven, hp_text_Upgrade, atk_text, atk_text_Inven, atk_text_Upgrade;
  TextRef def_text, def_text_Inven, def_text_Upgrade, speed_text, speed_text_Inven, speed_text_Upgrade;
  TextRef crit_text, crit_text_Inven, crit_text_Upgrade, atks_text, atks_text_Inven, atks_text_Upgrade;
  TextRef p_text;
  /// The holding node the equipment grids move their old cells under before destroying them.
  ObjRef trasParrent;

  // ---- the creation step and the first start ----
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // ---- menu start, panels and launches ----
  void InitData();
  void Menu(int isBack);
  void Upgrade(int isBack);
  void Shop(int isBack);
  void Inventory(int isBack);
  void Mission(int isBack);
  void FaceBook(int isBack);
  void Video(int isBack);
  void Show_Wheel(int type);
  void Show_Card(int type);
  void Show_Option(int type);
  void HeroUpgrade();
  void SkillUpgrade();
  void EquipUpgrade();
  void WeaponUpgrade();
  void Btn_Shop(int type);
  void Shop_Menu();
  void LearderBroad();
  void Btn_Start_Menu();
  void Video_Success_Stamina();
  void Exit_ThongBao_Stamina();
  void Show_Stamina(int type);
  void BtnShowSurvival();
  void BtnStart_Survival();
  void BtnStart_PVP();
  void BtnUnlockSurvival();
  void BtnUnlockPvP();
  void Default_Start();
  void Set_Event_Menu();
  void SetDisPanel();
  /// The hero statistics total of the menu screens: the six statistics into their texts and keys,
  /// the power into p_text and "Power", reported to the platform power board.
  void Caculator_Info();
  /// The worn accessories' values into the *_Default fields.
  void CheckInventory();
  static float MathPercent(float valueDefault) { return valueDefault / 100; }

  // ---- currency, experience and boosts: type 0 refreshes, 1 adds, 2 subtracts, other does nothing ----
  void Set_Coin(int type, int amount);
  void Set_Dola(int type, int amount);
  void Set_Stamina(int type, int amount);
  void Set_Exp_Save(int amount);
  void Set_Exp_Data();
  void Set_Exp_Plus() { Set_Exp_Save(1000); }
  void Check_X2_Coin_Exp();
  void Set_Coin_Text();
  void Set_Dola_Text();
  void Set_Stamina_Text();

  // ---- campaign map ----
  void SetDataLevel();
  void CheckAllLevel(int mode);
  void CheckLockLevel(int type);
  void Btn_Mode(int index);
  void Get_Info_Data(int level, int mode);
  void Check_Star_Level(int level, int mode);
  void LoadLevel(engine::Text* label);
  void Delay_Menu_Auto_Scroll();
  void CloseInfoPanel();
  /// Whether level n of a difficulty can be chosen; the lock display and the choice both use it.
  static bool IsLevelOpen(int mode, int n);

  /// Every field or child the menu relies on that the scene does not provide ("" when complete).
  std::vector<std::string> CheckStructure() const;

  ENGINE_METHODS(ManagerMenu, engine::Behaviour, ENGINE_METHOD(Set_Event_Menu),
                 ENGINE_METHOD(Delay_Menu_Auto_Scroll), ENGINE_METHOD(Btn_Start_Menu),
                 ENGINE_METHOD(Video_Success_Stamina), ENGINE_METHOD(Exit_ThongBao_Stamina),
                 ENGINE_METHOD(Show_Stamina), ENGINE_METHOD(Menu), ENGINE_METHOD(Upgrade),
                 ENGINE_METHOD(Shop), ENGINE_METHOD(Inventory), ENGINE_METHOD(Mission),
                 ENGINE_METHOD(FaceBook), ENGINE_METHOD(Video), ENGINE_METHOD(Show_Wheel),
                 ENGINE_METHOD(Show_Card), ENGINE_METHOD(Show_Option), ENGINE_METHOD(HeroUpgrade),
                 ENGINE_METHOD(SkillUpgrade), ENGINE_METHOD(EquipUpgrade), ENGINE_METHOD(WeaponUpgrade),
                 ENGINE_METHOD(Btn_Shop), ENGINE_METHOD(Shop_Menu), ENGINE_METHOD(LearderBroad),
                 ENGINE_METHOD(BtnShowSurvival), ENGINE_METHOD(BtnStart_Survival),
                 ENGINE_METHOD(BtnStart_PVP), ENGINE_METHOD(BtnUnlockSurvival), ENGINE_METHOD(BtnUnlockPvP),
                 ENGINE_METHOD(Default_Start), ENGINE_METHOD(SetDisPanel), ENGINE_METHOD(Btn_Mode),
                 ENGINE_METHOD(CloseInfoPanel), ENGINE_METHOD(Set_Exp_Plus))

 private:
  // The creation step.
  void FirstRunDefaults();
  void EveryStartDefaults();
  void SpinDayReset();
  void MissionDayReset();
  void MissionRedraw();
  /// Draws eight distinct mission kinds into list_ML_Random_Choose; `gated` limits the campaign kind
  /// to the difficulties already opened.
  void DrawMissions(bool gated);
  /// Zeroes the mission counters and stores the first eight drawn kinds with fresh variants.
  void StoreMissions();
  // The menu start.
  void WireButtons();
  void SetProfile();
  void SetSkillShares();
  void ShowDailyGift();
  /// A launch is on its way (the loading object shows): a second press must not start another.
  bool Launching() const;
};

}  // namespace game
