#pragma once
// The one audio facade: the menu music, six battle tracks and the PvP track, and about a hundred
// named sound effects, every one a one-shot on the single effect source so that effects overlap and
// never cut each other off. The saved switches "Sfx" and "Mfx" (1 on, anything else off) silence
// every effect and every music source, in every scene. The facade lives across scene loads and keeps
// its first copy.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The catalogue. Fixed sounds play one clip; round-robin sounds play from a list of clips. Each entry:
// the operation, then the clip field (or list) it plays.
// clang-format off
#define GAME_FIXED_SOUNDS(X)                                                                                   \
  X(Click, click) X(Back, back) X(Show_ThongBao, show_ThongBao) X(SelectBattle, selectBattle)                  \
  X(Upgrade_Hero, upgrade_Hero) X(MacDo, macDo) X(ThaoDo, thaoDo) X(Select_Item, select_Item)                  \
  X(UpgradeItemVuKhi, upgradeItemVuKhi) X(NangCap_ThanhCong, nangCap_ThanhCong)                                \
  X(NangCap_ThatBai, nangCap_ThatBai) X(NangCapSkill, nangCapSkill) X(Victory, victory) X(Defeat, defeat)      \
  X(SoundSpinWheel, spinwheelPvP) X(SoundCoolDownPvP, coolDownPvP) X(SoundWinPvP, winPvP)                     \
  X(SoundLosePvP, losePvP) X(SoundAppearHero, heroAppear) X(SoundHeroWin, hero_win)                           \
  X(SoundHeroRevival, hero_revival) X(Hero_jump1, hero_jump1) X(Hero_land1, hero_land1) X(Hero_die, hero_die) \
  X(Explosion, explosion) X(Ketlieu, ketlieu)

#define GAME_LIST_SOUNDS(X)                                                                                    \
  X(DropCoin, dropCoin) X(PickCoin, pickCoin) X(DropSton, dropSton) X(PickSton, pickSton)                      \
  X(Hero_Run1, hero_Run1) X(Hero_Hurt, hero_Hurt)                                                              \
  X(A1_da, a1_da) X(A1_punch, a1_punch) X(A1_hit, a1_hit) X(A1_die, a1_die) X(A2_die, a2_die)                  \
  X(A3_atk1, a3_atk1) X(A3_atk2, a3_atk2) X(A3_atk3, a3_atk3) X(A3_Die, a3_Die) X(A4_atk1, a4_atk1)            \
  X(A4_atk2, a4_atk2) X(A4_atk3, a4_atk3) X(A4_Die, a4_Die) X(A5_atk, a5_atk) X(A5_Die, a5_Die)                \
  X(A6_atk, a6_atk) X(A6_Die, a6_Die) X(A7_atk, a7_atk) X(A7_Die, a7_Die) X(A8_atk, a8_atk) X(A8_Die, a8_Die)  \
  X(A9_die, a9_die) X(A10_die, a10_die)                                                                        \
  X(C1_atk1, c1_atk1) X(C1_atk2, c1_atk2) X(C1_atk3, c1_atk3) X(C1_die, c1_die)                                \
  X(C2_atk1, c2_atk1) X(C2_atk2, c2_atk2) X(C2_atk3, c2_atk3) X(C2_die, c2_die)                                \
  X(C3_atk1, c3_atk1) X(C3_atk2, c3_atk2) X(C3_atk3, c3_atk3) X(C4_atk, c4_atk) X(C4_die, c4_die)              \
  X(C5_atk, c5_atk) X(C5_die, c5_die) X(C6_atk1, c6_atk1) X(C6_atk2, c6_atk2) X(C6_atk3, c6_atk3)              \
  X(C6_XuatHien, c6_XuatHien) X(C6_Die, c6_Die) X(C7_atk, c7_atk) X(C7_die, c7_die)                            \
  X(C8_atk1, c8_atk1) X(C8_atk2, c8_atk2) X(C8_atk3, c8_atk3) X(C8_die, c8_die)                                \
  X(C9_DamChan, c9_DamChan) X(C9_TichNangLuong, c9_TichNangLuong) X(C9_DiChuyen, c9_DiChuyen)                  \
  X(C9_Die, c9_Die) X(C10_atk1, c10_atk1) X(C10_atk2, c10_atk2) X(C10_atk3, c10_atk3)                          \
  X(C10_CamKiem, c10_CamKiem) X(C10_DiChuyen, c10_DiChuyen) X(C10_Hurt, c10_Hurt)
// clang-format on

class MusicManager : public engine::Behaviour {
 public:
  enum class Snd : int {
#define GAME_SOUND_ENUM(op, clip) op,
    GAME_FIXED_SOUNDS(GAME_SOUND_ENUM) GAME_LIST_SOUNDS(GAME_SOUND_ENUM)
#undef GAME_SOUND_ENUM
        Count
  };
  static constexpr int kSoundCount = static_cast<int>(Snd::Count);

  /// The copy that was kept; never cleared while it lives.
  static inline engine::Ref<MusicManager> Instance;

  // Sources, set on the scene object (its children, so they live on with it).
  engine::Ref<engine::AudioSource> bg_Menu;
  std::array<engine::Ref<engine::AudioSource>, 6> bg_Map_Menu;  ///< bg_Map1_Menu .. bg_Map6_Menu
  engine::Ref<engine::AudioSource> bg_PvP;
  /// The effect source every sound plays on.
  engine::Ref<engine::AudioSource> sound;

  /// The clips of a sound: one for a fixed sound, the list for a round-robin one.
  void SetClips(Snd s, std::vector<std::string> clips) {
    catalogue_[static_cast<int>(s)].clips = std::move(clips);
  }
  const std::vector<std::string>& Clips(Snd s) const { return catalogue_[static_cast<int>(s)].clips; }
  /// The name of a sound's operation and of its clip field.
  static const char* OperationName(Snd s);
  static const char* ClipName(Snd s);
  static bool IsRoundRobin(Snd s);
  /// Numbered clips: swings by combo step 1..N and the two skills of each family.
  std::array<std::string, 5> sword;
  std::array<std::string, 4> hammer;
  std::array<std::string, 6> gay;
  std::array<std::string, 6> punch;
  std::array<std::string, 4> chuy;
  std::array<std::string, 2> skill_Punch, skill_Sword, skill_Gay, skill_Chuy;

  // ---- music ----
  /// 1 plays the menu music; anything else stops it.
  void Bg_Menu(int type);
  /// 1 starts the battle music (the PvP track in PvP, else one of the six tracks at random), after
  /// stopping any battle track still playing; anything else stops all seven battle sources.
  void Bg_Map1(int type);

  // ---- switches ----
  /// Every effect source, in every scene, on or off.
  void Set_Sound_Audio(bool on);
  /// Every music source, in every scene, on or off.
  void Set_Music_Audio(bool on);

  // ---- one-shot start events ----
  /// The menu's and the first level's start events have been sent in this run.
  bool isFirstMenu = false;
  bool isFirstLevel = false;
  void Set_Event_Menu();
  void Set_Event_Level();

  // ---- the catalogue ----
#define GAME_SOUND_OP(op, clip) \
  void op() { Play(Snd::op); }
  GAME_FIXED_SOUNDS(GAME_SOUND_OP)
  GAME_LIST_SOUNDS(GAME_SOUND_OP)
#undef GAME_SOUND_OP
  void Sword(int n) { PlayNumbered(sword.data(), sword.size(), n); }
  void Hammer(int n) { PlayNumbered(hammer.data(), hammer.size(), n); }
  void Gay(int n) { PlayNumbered(gay.data(), gay.size(), n); }
  void Punch(int n) { PlayNumbered(punch.data(), punch.size(), n); }
  void Chuy(int n) { PlayNumbered(chuy.data(), chuy.size(), n); }
  void Skill_Punch(int n) { PlayNumbered(skill_Punch.data(), 2, n); }
  void Skill_Sword(int n) { PlayNumbered(skill_Sword.data(), 2, n); }
  void Skill_Gay(int n) { PlayNumbered(skill_Gay.data(), 2, n); }
  void Skill_Chuy(int n) { PlayNumbered(skill_Chuy.data(), 2, n); }

  /// Plays a sound of the catalogue by its rule.
  void Play(Snd s);
  /// The round-robin counter of a sound (tests).
  int Counter(Snd s) const { return catalogue_[static_cast<int>(s)].counter; }

  MusicManager();
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Entry {
    std::vector<std::string> clips;
    int counter = 0;
  };
  void PlayNumbered(const std::string* clips, size_t count, int n);
  void OneShot(const std::string& clip);
  void ApplySavedSwitches();

  std::array<Entry, kSoundCount> catalogue_;
};

}  // namespace game
