#pragma once
// The battle canvas: the battle scene's screen and the fight's bookkeeping. At the start it creates
// the hero (in PvP also the opponent), counts the play mission, reads the skill-tree bonuses, shows
// the coins and the experience bar and starts the boost widgets. During the fight it holds the enemy
// statistic tables the enemies read, counts the combo, pauses and resumes, opens the boss tutorial
// panels and hands the camera on to the next area; it credits experience and raises the hero's level.
// The results (win, loss, stars, drops, revive offer) work on this same component.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"
#include "game/data/EnemyData.h"
#include "game/data/LevelData.h"
#include "game/data/MenuData.h"
#include "game/data/SurvivalData.h"

namespace game {

class BarWave;
class CameraController;
class RevivalPanel;
struct ExitPlan;
class TimeX2;
class Tutorial_GamePlay;

class ManagerCanvas : public engine::Behaviour {
 public:
  /// The canvas of the running battle; set when created, never cleared (reads absent later).
  static engine::Ref<ManagerCanvas> Instance;

  // ---- enemy statistics: campaign enemies read their row by enemy level here ----
  DA1 dA1;
  DA2 dA2;
  DA3 dA3;
  DA4 dA4;
  DA5 dA5;
  DA6 dA6;
  DA7 dA7;
  DA8 dA8;
  DA9 dA9;
  DA10 dA10;
  DC1 dC1;
  DC2 dC2;
  DC3 dC3;
  DC4 dC4;
  DC5 dC5;
  DC6 dC6;
  DC7 dC7;
  DC8 dC8;
  DC9 dC9;
  DC10 dC10;
  DE1 dE1;
  DE2 dE2;
  DE3 dE3;
  DE4 dE4;
  DE5 dE5;
  DE6 dE6;
  DE7 dE7;
  DE8 dE8;
  DE9 dE9;
  DE10 dE10;
  DE11 dE11;

  // ---- other data ----
  DControlData dControlData;
  Info_Tree_Skill info_Tree_Skill;
  DCoinMission dCoinMission;
  DItemDrop dItemDrop;
  DInfoComplete dInfoComplete;
  CSV_RewardSurvival reward_survival;
  CSV_MilesRewardSurvival miles_survival;

  // ---- fighters ----
  ObjRef player, player_pvp;

  // ---- experience and the level-up panel ----
  TextRef textLevel_Hero;
  ImageRef amount_Exp;  ///< the experience bar (fill 0..1)
  ObjRef panel_LevelUp;
  ButtonRef btn_Exit_LevelUp;
  TextRef text_LevelUp_Hp_Current, text_LevelUp_Dame_Current, text_LevelUp_Def_Current,
      text_LevelUp_Speed_Current;
  TextRef text_LevelUp_Hp_Next, text_LevelUp_Dame_Next, text_LevelUp_Def_Next, text_LevelUp_Speed_Next;
  TextRef text_LevelUp_Current, text_LevelUp_Next;
  ObjRef charResult;  ///< the result screen's hero figure, hidden while the level-up panel shows

  // ---- skill-tree fractions (node value / 100) ----
  float percent_Exp = 0;
  float percent_Gold = 0;
  float percent_Skill1 = 0;
  float percent_Skill2 = 0;

  // ---- coins and boosts ----
  TextRef textCoin;
  engine::Ref<TimeX2> timeX2_Coin, timeX2_Exp, timeX2_Mang_VoCung;

  // ---- combo ----
  ObjRef objCombo;
  TextRef textCombo;
  float timeCountCombo = 0;
  float timeDelayCombo = 1.5f;  ///< seconds of scaled time a chain waits for its next hit
  bool isCombo = false;
  int indexCombo = 0;  ///< the running chain
  int countCombo = 0;  ///< the best chain of the fight

  // ---- controls and pause ----
  ObjRef obj_Control_UI, obj_ControlDown_Canvas, btnPause, objPause;
  ImageRef time_Skill1, time_Skill2;
  ObjRef obj_Blur_Skill;

  // ---- tutorials ----
  ObjRef panel_Tutorial;
  engine::Ref<Tutorial_GamePlay> tutorial_GamePlay;
  ObjRef pannel_Tutorial_Panel;
  ObjRef panel_Tutorial_MiniBoss, panel_Tutorial_Boss1, panel_Tutorial_MiniBoss2, panel_Tutorial_Boss2,
      panel_Tutorial_MiniBoss3, panel_Tutorial_Boss3;

  // ---- weapon cycle: the five faces of the weapon button ----
  ObjRef objPuch, objSword, objChuy, objGay, objHammer;

  // ---- camera hand-off ----
  engine::Ref<CameraController> cameraController;
  ObjRef objGo;  ///< the onward arrow
  engine::Ref<BarWave> barWave;

  // ---- boss targets and battle items ----
  ObjRef pointTarget_BossMap1, pointTarget_BossMap2;
  ObjRef itemSpDef, itemSpHp, itemSpAtk;

  // ---- PvP ----
  ObjRef panelTimeCoolPvP;
  float timeCoolPvP = 0;
  TextRef txtNamePl, txtNameEne_AI;
  ObjRef infoEne_PvP;
  std::array<ObjRef, 3> itemEne_AI;
  ObjRef infoPvP;
  int landmark = 0;  ///< the K factor of the last result
  TextRef txtGemPvP, txtEloPvP, txtWinratingPvP;
  ObjRef titlePanelResult;
  bool pvpSettled = false;  ///< the duel's result has been settled (the bet and the rating moved)

  // ---- revive offer ----
  int amountCoin_Revival = 10;    ///< the gem price
  bool is_First_Revival = false;  ///< the offer has been made this fight
  bool isOneVideoReward = false;  ///< the video revive has been tried
  ObjRef objPanelRevival;
  engine::Ref<RevivalPanel> revivalPanel;
  TextRef text_Coin_Revial;
  ObjRef btn_Free_Revival, btn_Coin_Revival;
  ObjRef obj_Lock_Coin_Revival;  ///< over the gem button when the gems do not suffice
  ObjRef lockVideo;              ///< over the video button

  // ---- result screen ----
  ObjRef objWin, objLosePanel, obj_RatingGame, leaderBoardRank;
  ObjRef inforSurvival;  ///< the survival summary
  /// The visible reward lists of the win and the loss panel, and the holding place of rows not shown.
  ObjRef trans_Show, trans_Show_Lose, contain_List;
  ObjRef obj_Lock_Panel;  ///< input blocker
  /// The reward rows to reveal, in order.
  std::vector<ObjRef> list_Item_Win;
  // Reward texts; each sits two levels below its row object.
  TextRef stamina_Text, coin_Text, dola_Text, luc_TamGiac_Text, lam_TamGiac_Text, exp_Text;
  TextRef coin_Text_Lose, luc_TamGiac_Text_Lose, lam_TamGiac_Text_Lose;
  TextRef text_Star1, text_Star2, text_Star3;  ///< the three star conditions
  ObjRef btnHome, btnNext, btnX2Campain;
  TextRef txtStageSr, txtKillEneSr, txtTimeSr;
  TextRef txtX2CoinSurvival;
  ButtonRef btnX2Surival;
  TextRef text_Amount_X2_Coin_Video, text_Amount_X2_Coin_Video_Lock;
  // The double-reward video: the campaign button's lock, the gift panel that confirms a paid
  // reward, and the survival result's countdown to its leaderboard.
  ObjRef lockX2Coin;
  bool is_X2_Coin = false;  ///< the campaign offer was used (set when its video is asked for)
  ObjRef panel_Gift;
  ImageRef iconReceived;
  TextRef text_X2_Coin;
  ButtonRef btn_Ok_X2Coin;
  std::string coin = "coin", diamond = "diamond";  ///< the pictures of iconReceived
  int amount = 0;                                  ///< what the last double reward paid
  /// The offers of the win screen, kept when it writes them: the campaign's gems, survival's coins.
  int offerX2Campain = 0, offerX2Survival = 0;
  int coinWon = 0;  ///< the win screen's coin figure
  ButtonRef btnBackRankPanel;
  SliderRef sl_RotateBtn;  ///< the survival result's countdown (its maximum is a scene value)
  // The loss tutorial: the loss panel's two buttons, the highlight layer and the pointing hand.
  ObjRef obj_Btn_Retry, obj_Btn_Home, trans_N_Tutorial, obj_T_PointMove;
  ObjRef objStar1, objStar2, objStar3;  ///< shown for each star held

  // ---- result accumulators and flags ----
  int amountCoin = 0, amountDola = 0, amountExp = 0, amountStamina = 0;
  bool isWin = false, isLose = false, oneExp = false;

  // ---- star inputs ----
  bool isComplete = false;
  float sec = 0;
  float hpPercent = 0;
  bool withoutReviving = false;
  int combo = 0;
  int crit3Enemy = 0;
  int level2_10Enemy = 0;
  bool isBossDie = false;
  bool isBossRevival = false;
  int countStar = 0;
  bool isStar_Complete = false;

  /// The last star key written.
  std::string s;

  // ---- drops ----
  float valueCoin = 0;   ///< one picked-up coin, before rounding
  float valueEnemy = 0;  ///< the number shown above each killed enemy
  int choose_Enemy_Drop_Coin = 0;
  int count_Die_Enemy = 0;  ///< kills counted so far in this battle, from 0
  /// The templates of the two stone pickups.
  std::string obj_Stone_Luc = "Stone/Luc", obj_Stone_Lam = "Stone/Lam";
  ObjRef t_Item_Drop_Cap1;               ///< holds the stones prepared for this battle
  std::vector<ObjRef> List_Stone_Cap1;   ///< prepared stones not yet dropped, in order
  std::vector<ObjRef> List_Stone_Cap2;   ///< the map-1 boss's stones (set in the scene)
  std::vector<int> List_R, List_Select;  ///< the pool of kill indices; the chosen ones, ascending
  bool isOne_Gift = false;
  TextRef level_Item1, level_Item2;
  ObjRef obj_Item1, obj_Item2;
  ImageRef ig_Item1, ig_Item2;
  // The pictures of the 28 gift types.
  std::string nhanThuong = "nhanThuong", nhanBac = "nhanBac", nhanVang = "nhanVang",
              nhanBachLong = "nhanBachLong", nhanPhuongHoang = "nhanPhuongHoang";
  std::string vongCoThuong = "vongCoThuong", vongCoBac = "vongCoBac", vongCoVang = "vongCoVang",
              vongCoBachLong = "vongCoBachLong", vongCoPhuongHoang = "vongCoPhuongHoang";
  std::string daiLungThuong = "daiLungThuong", daiLungBac = "daiLungBac", daiLungVang = "daiLungVang",
              daiLungBachLong = "daiLungBachLong", daiLungPhuongHoang = "daiLungPhuongHoang";
  std::string kinhThuong = "kinhThuong", kinhBac = "kinhBac", kinhVang = "kinhVang",
              kinhBachLong = "kinhBachLong", kinhPhuongHoang = "kinhPhuongHoang";
  std::string kiemTrang = "kiemTrang", kiemLuc = "kiemLuc", gayTrang = "gayTrang", gayLuc = "gayLuc",
              chuyTrang = "chuyTrang", chuyLuc = "chuyLuc", riuTrang = "riuTrang", riuLuc = "riuLuc";

  /// A key name that several steps build and reuse; also the last piece key an item gift granted.
  std::string str;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  /// The battle set-up.
  void InitData();
  /// type 0 shows the coins, 1 earns `amountCoin` (doubled by the boost, plus the gold bonus), 2 spends.
  void Set_Text_Coin(int type, int amountCoin, bool report);
  /// Credits experience (doubled by the boost, plus the experience bonus); no level check.
  void Set_Exp(float value);
  /// The level-up check: climbs while the experience reaches the next level, up to index 99.
  void Caculator_Exp();
  /// Waits for the hero, then runs the level-up check once.
  void DellayCacuExp();
  void Show_LevelUp(bool enb);
  void Set_Btn_LevelUp();
  void Check_X2_Coin_Exp();
  /// One more hit of the combo.
  void SetCombo();
  void Btn_Pause();
  void Btn_Continue();
  void Open_Tutorial(int type);
  void ChangerWeaponsPuch();
  void ChangerWeaponsSword();
  void ChangerWeaponsChuy();
  void ChangerWeaponsGay();
  void ChangerWeaponsHammer();
  void Lock_Player();
  /// Hands the camera on to the next area after 0.5 s.
  void FollowPlayer();
  void DelayFollow();
  void Camera_Shake();
  /// Debug: wins the fight at once.
  void DellayHack();
  /// Sorts a list of ints ascending in place.
  static void QuickSort(std::vector<int>& list);

  // ---- results (ManagerCanvasResults.cpp) ----
  /// Enters the win state: the HUD goes, the hero takes its victory pose; the first call (unless the
  /// loss panel has started) judges the stars and starts the results.
  void WinPanel();
  /// The win sequence: the victory pose, the interstitial, then the payout.
  engine::Sequence DellayAnimWin();
  void Delay_Ads_WinPanel();
  /// Commits the whole payout of a won fight (coins, gems, experience, stamina, unlocks, gifts, the
  /// survival bests) in one store write, when the win is decided; once per battle.
  void PayWin();
  /// Shows the results PayWin committed, once.
  void DelayWin();
  void PopUp_Rate();
  /// 1 shows the rating popup, any other value hides it.
  void RateGame(int type);
  /// The rating popup closed with fewer than 4 stars: the results follow 0.5 s later.
  void Exit_Rate();
  /// The rating popup closed with 4 or 5 stars: the store page opens, the results follow.
  void Ok_RateGame();
  /// Lays out the reward rows of the win (true) or the loss panel, then the experience bar runs.
  void Show_Item_Win(bool win);
  /// Opens the loss panel of a campaign fight with what was collected; nothing after a win.
  void Set_Lose_Panel();
  /// The survival leaderboard view.
  void BtnRankPanel();
  // The exits of the battle scene.
  void BtnRetry();
  void NextLevel();
  void Btn_Menu();
  void Btn_Start();
  void Btn_ReLoad();
  void Btn_Upgrade();
  engine::Sequence Delay_Ads();

  // ---- stars (ManagerCanvasStars.cpp) ----
  /// Reads the battle's figures and judges the stars of the level.
  void Get_Data_CheckStar();
  /// Judges the stars of level index `level` (0..59) and shows the stars held.
  void CheckStar(int level);
  /// Star `type` of level number `level` is earned now: its reward, then its key.
  void Set_Star_Level(int type, int level);
  bool Check_Star_Level(int type, int level);
  void Win_Coin(int type, int level);

  // ---- drops and gifts (ManagerCanvasDrops.cpp) ----
  /// The coin values of the level, then the stone plan.
  void Set_Value_Coin(int amountEnemy);
  void Set_Item_Drop(int amountEnemy);
  void Random_Index(int amount, int numberIndex);
  /// At every kill: drops the next stone when this kill is a chosen one; counts the kill.
  void Spawn_Stone(engine::Vec2 point);
  /// The map-1 boss's stones, all where it died.
  void Spawn_Cap2(engine::Vec2 point);
  void Set_Stone_Cap1(engine::Vec2 point);
  /// The item gifts of a won campaign level: drawn and granted once (at the payout), then shown.
  void Set_Gift_Item();
  /// Grants one piece of gift type 1..28 and returns its picture ("" for another type, which grants
  /// nothing).
  std::string Choose_Sprite_Item(int type, int level);

  // ---- revive offer (ManagerCanvasRevival.cpp) ----
  /// Opens the offer and freezes the game.
  void RevivalPanelEnb();
  void Check_CoinRevival();
  /// Revives the hero: 1 for gems (refused when they do not suffice), 0 free or after a video.
  void BtnRevival(int type);
  void Check_Lock_Video();
  void Reward_Video();
  void Reward_Video_Cancle();

  // ---- the double-reward video (ManagerCanvasDoubleReward.cpp) ----
  /// Binds the gift panel's close button.
  void Set_Btn_X2_Coin();
  /// The campaign button's lock shows unless coins were won, a video is loaded and the offer is
  /// unused.
  void Check_X2_Coin();
  /// Asks for the double-reward video: once in the campaign, at every tap in survival.
  void Reward_X2_coin();
  /// The video paid: the campaign's gem bonus or the survival coin bonus is credited and shown.
  void X2_Coin_Success();
  /// The gift panel closes; in survival the leaderboard opens.
  void Ok_X2_Coin();
  // ---- PvP (ManagerCanvasPvP.cpp) ----
  /// The countdown: the opponent is held 6.5 s, then given the hero as its target.
  engine::Sequence TimeCoolPvP();
  /// The hero fell: the bet is charged and the rating falls (once per fight).
  void LosePvP();
  /// The opponent's death clip ended: the bet is paid and the rating rises (once per fight).
  void WinPvP();

  /// The revive offer holds the time scale at 0 under this name until a revive releases it.
  static constexpr const char* kReviveHold = "revive";

  ENGINE_METHODS(ManagerCanvas, Behaviour, ENGINE_METHOD(DelayFollow), ENGINE_METHOD(Btn_Pause),
                 ENGINE_METHOD(Btn_Continue), ENGINE_METHOD(Open_Tutorial), ENGINE_METHOD(ChangerWeaponsPuch),
                 ENGINE_METHOD(ChangerWeaponsSword), ENGINE_METHOD(ChangerWeaponsChuy),
                 ENGINE_METHOD(ChangerWeaponsGay), ENGINE_METHOD(ChangerWeaponsHammer),
                 ENGINE_METHOD(Lock_Player), ENGINE_METHOD(FollowPlayer), ENGINE_METHOD(Camera_Shake),
                 ENGINE_METHOD(DellayHack), ENGINE_METHOD(WinPanel), ENGINE_METHOD(Show_LevelUp),
                 ENGINE_METHOD(DelayWin), ENGINE_METHOD(PopUp_Rate), ENGINE_METHOD(RateGame),
                 ENGINE_METHOD(Exit_Rate), ENGINE_METHOD(Ok_RateGame), ENGINE_METHOD(Set_Lose_Panel),
                 ENGINE_METHOD(BtnRankPanel), ENGINE_METHOD(BtnRetry), ENGINE_METHOD(NextLevel),
                 ENGINE_METHOD(Btn_Menu), ENGINE_METHOD(Btn_Start), ENGINE_METHOD(Btn_ReLoad),
                 ENGINE_METHOD(Btn_Upgrade), ENGINE_METHOD(Delay_Ads), ENGINE_METHOD(RevivalPanelEnb),
                 ENGINE_METHOD(BtnRevival), ENGINE_METHOD(Reward_Video), ENGINE_METHOD(Reward_Video_Cancle),
                 ENGINE_METHOD(Reward_X2_coin), ENGINE_METHOD(Ok_X2_Coin), ENGINE_METHOD(LosePvP),
                 ENGINE_METHOD(WinPvP))

 private:
  engine::Sequence DellayCacuExpRun();
  engine::Sequence Show_Item_WinRun();
  void ChangeWeapon(const ObjRef& face, int family);
  /// The survival summary of the payout: its rewards and bests (PayWin), then its panel.
  void PaySurvival();
  void SurvivalSummary();
  /// Draws and grants the gifts of a won campaign level (PayWin); Set_Gift_Item shows them.
  void PayGifts();
  struct WonGift {
    size_t slot;  ///< 0 or 1: the gift's row
    int level;
    std::string picture;
  };
  std::vector<WonGift> wonGifts_;
  bool paid_ = false;       ///< PayWin has committed the payout
  int paidDropCoins_ = 0;   ///< the picked-up coins the payout counted
  int paidTotalCoins_ = 0;  ///< the coin figure the payout credited
  bool leaving_ = false;    ///< an exit button has acted: the others do nothing on this panel
  /// The survival result's countdown, every frame after the combo step.
  void SurvivalResultCountdown();
  bool x2Paid_ = false;  ///< a double reward was paid in this battle
  void SettlePvP(bool win);
  /// Leaves the battle scene for `plan`'s scene; false (doing nothing) once an exit has acted.
  bool Leave(const ExitPlan& plan);
  /// The pause holds the time scale at 0 under this name until continue releases it.
  static constexpr const char* kPauseHold = "pause";
};

}  // namespace game
