// The hero statistics total and power of the menu screens, through the computation the hero shares
// at the start of a fight.
#include <string>

#include "engine/core/Format.h"
#include "game/hero/HeroStats.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/LeaderboardAndroid.h"

namespace game {

// Recomputes the hero's statistics and puts them where the menu needs them: the default and
// percent fields, the texts of three screens, and the saved preferences. Caculator_Info drives
// this, handing the hero data to ComputeHeroStats and calling CheckInventory for the separate
// accessory values. It then derives the power from the displayed numbers, saves it and notifies
// the leaderboard.
void ManagerMenu::CheckInventory() {
  const AccessoryValues a = ReadAccessories(inventoryData, PlayerPrefs());
  hp_Nhan_Default = a.hp_Nhan;
  hp_VongCo_Default = a.hp_VongCo;
  def_DaiLung_Default = a.def_DaiLung;
  crit_DaiLung_Default = a.crit_DaiLung;
  def_Kinh_Default = a.def_Kinh;
  crit_Kinh_Default = a.crit_Kinh;
  tangSuc_Kinh_Default = a.tangSuc_Kinh;
}

// Run it again after a change to equipment, skills or levels, since the texts and saved values are
// only refreshed here.
void ManagerMenu::Caculator_Info() {
  engine::Prefs& prefs = PlayerPrefs();
  HeroStatsData data;
  // The structure only points at the menu's own tables, so nothing is copied; it is used for this
  // one call.
  data.dPlayer = &dPlayer;
  data.dUpgradeHero = &dUpgradeHero;
  data.info_Tree_Skill = &info_Tree_Skill;
  data.inventory = &inventoryData;
  data.weapons[0] = &dKiem;
  data.weapons[1] = &dSongChuy;
  data.weapons[2] = &dGay;
  data.weapons[3] = &dRiuBua;
  const HeroStats s = ComputeHeroStats(data, prefs);
  percent_Hp = s.shares.percent_Hp;
  percent_Def = s.shares.percent_Def;
  percent_Dame = s.shares.percent_Dame;
  percent_Attacktime = s.shares.percent_Attacktime;
  percent_Hp_Wp = s.shares.percent_Hp_Wp;
  percent_Def_Wp = s.shares.percent_Def_Wp;
  percent_Dame_Wp = s.shares.percent_Dame_Wp;
  percent_Attacktime_Wp = s.shares.percent_Attacktime_Wp;
  CheckInventory();
  defaultHp = s.hp;
  defaultDame = s.dame;
  defaultDef = s.def;
  defaultCrit = s.crit;
  defaultSpeed = s.speed;
  defaultAttackTime = s.attackTime;

  // Texts and store, in the order hit points, attack, defence, speed, crit, attack time.
  struct Out {
    const char* key;
    float value;
    const TextRef* texts[3];
  };
  // The table copies the six values, so the default fields must be assigned before it is built.
  const Out outs[] = {
      {"defaultHp", defaultHp, {&hp_text, &hp_text_Inven, &hp_text_Upgrade}},
      {"defaultDame", defaultDame, {&atk_text, &atk_text_Inven, &atk_text_Upgrade}},
      {"defaultDef", defaultDef, {&def_text, &def_text_Inven, &def_text_Upgrade}},
      {"defaultSpeed", defaultSpeed, {&speed_text, &speed_text_Inven, &speed_text_Upgrade}},
      {"defaultCrit", defaultCrit, {&crit_text, &crit_text_Inven, &crit_text_Upgrade}},
      {"defaultAttackTime", defaultAttackTime, {&atks_text, &atks_text_Inven, &atks_text_Upgrade}},
  };
  for (const Out& o : outs) {
    std::string text = engine::FormatGeneral(o.value);
    for (const TextRef* t : o.texts)
      if (*t) (*t)->SetText(text);
    // The unrounded value is saved; only the text is shortened.
    prefs.SetFloat(o.key, o.value);
    prefs.Save();
  }
  // The power, from the values as the texts show them (rounded to seven significant digits).
  auto shown = [](float v) { return engine::ParseGeneral(engine::FormatGeneral(v)).value_or(0.f); };
  // Crit and attack time do not enter the power.
  int power = HeroPower(shown(defaultHp), shown(defaultDef), shown(defaultDame), shown(defaultSpeed));
  if (p_text) p_text->SetText(std::to_string(power));
  prefs.SetFloat("Power", static_cast<float>(power));
  prefs.Save();
  // Comes after Power is saved, so a board that reads the stored value finds the new one.
  if (LeaderboardAndroid* board = LeaderboardAndroid::Instance.get()) board->SummitScores(1);
}

}  // namespace game
