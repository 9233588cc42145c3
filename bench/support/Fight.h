#pragma once
// A campaign fight for the frame benchmarks and the allocation test: the real battle scene, launched
// from the menu as the game does, on a level whose one area keeps `alive` enemies fighting at once
// (the most a shipped level sends), replacing every one that dies. The hero walks in, then stands
// and fights with its own combo. Both sides are kept alive unless a kill is asked for: the enemies'
// health and the hero's are topped up after every frame, so the frames differ only by the kills and
// pickups the caller asks for.
//
// Which enemies fight is a list of (type, share) on the level's map: today only EnemyA1 (map 1,
// type 1) exists; another enemy class joins the fight by adding its type to `Options::enemies`.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/App.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace fight {

constexpr float kFrame = 1.f / 60;

struct EnemyRun {
  int type;    ///< enemy type 1..10 on the level's map (1: EnemyA1 on map 1)
  int amount;  ///< enemies of this type the area sends in all
};

struct Options {
  /// Enemies alive at once in the area.
  int alive = 6;
  /// Sent in order; the area keeps `alive` of them fighting until all are sent.
  std::vector<EnemyRun> enemies{{1, 1000}};
  /// Difficulty ("Mode") and level row of map 1 the fight replaces.
  int mode = 3;
  int level = 1;
  uint64_t seed = 1;
};

/// A fresh data folder and store, as on the first start of the game, and a clock that stands still
/// (the game's daily and timed rewards read it), so that every run of a fight is the same.
class FreshData {
 public:
  FreshData() {
    clock_.Set(2026, 6, 15, 12, 0, 0);
    dir_ = std::filesystem::temp_directory_path() / ("brawler-fight-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::DataFolder::Global().SetRoot(dir_.string());
    engine::DataFolder::Global().Ensure();
    engine::Prefs::Global().DeleteAll();
    engine::Prefs::Global().Load(engine::DataFolder::Global().PathOf("prefs.json"));
    engine::Settings::Global().Load(engine::DataFolder::Global());
    engine::Device::Global().Configure(engine::Settings::Global());
    engine::Device::Global().SetHeadless(true);
  }
  ~FreshData() {
    engine::Prefs::Global().DeleteAll();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  FreshData(const FreshData&) = delete;
  FreshData& operator=(const FreshData&) = delete;

 private:
  engine::ManualClock clock_;
  engine::ScopedClock installed_{&clock_};
  std::filesystem::path dir_;
};

class Fight {
 public:
  explicit Fight(const Options& o = {}) : options_(o), world_(o.seed) {
    app::StartGame(world_, "Menu");
    // The headless sound keeps a list of every sound for the driver's dumps; a long fight keeps none.
    if (engine::NullAudioBackend* sound = world_.Get<engine::Audio>().recording()) sound->record = false;
    for (int i = 0; i < 5; ++i) world_.Tick(kFrame);
    game::GameData data = content::BattleGameData();
    game::DLevel* level = LevelOf(data);
    if (!level) {
      error_ = "the balance data has no level to replace";
      return;
    }
    game::DLevel::InfoWave area;
    area.controlAmount = o.alive;
    for (const EnemyRun& run : o.enemies) area.AmountEnemy.push_back({run.type, run.amount, 1, 1});
    level->wave1 = {area};
    level->wave2.clear();
    level->wave3.clear();
    level->wave4.clear();
    world_.RegisterScene("Fight", [data](engine::World& w) { content::BuildGamePlay(w, data); });
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("Mode", o.mode);
    prefs.SetInt("LevelChoose", o.level);
    prefs.SetInt("Tutorial2", 1);  // the first-fight tutorial is done
    game::ManagerMenu::typeMode = 0;
    world_.LoadSceneNow("Fight");
    // Walk into the area until it is full.
    engine::Input::Inject(engine::KeyCode::RightArrow, true);
    for (int i = 0; i < 60 * 30 && Alive() < o.alive; ++i) {
      world_.Tick(kFrame);
      KeepAlive();
    }
    engine::Input::Inject(engine::KeyCode::RightArrow, false);
    if (Alive() < o.alive) error_ = "the area never filled: " + std::to_string(Alive()) + " enemies alive";
  }
  ~Fight() { engine::Input::Inject(engine::KeyCode::RightArrow, false); }

  /// Empty when the fight is running as asked.
  const std::string& error() const { return error_; }
  engine::World& world() { return world_; }

  /// One frame: the hero faces the nearest enemy and attacks it (or walks to it), then both sides
  /// are topped up. A benchmark that times the frame alone calls the three steps itself.
  void Frame() {
    Steer();
    Tick();
    KeepAlive();
  }
  /// The hero's input for the next frame.
  void Steer();
  void Tick() { world_.Tick(kFrame); }
  /// Tops up the health of the hero and of every enemy but a marked one.
  void KeepAlive();

  /// Lets the nearest enemy die at the hero's next blow; true when there was one to mark.
  bool MarkKill() {
    game::HeathEnemy* target = Nearest();
    if (!target) return false;
    target->heathCurent = 1;
    doomed_ = target;
    return true;
  }
  /// The marked enemy has died (its kill frame has run).
  bool KillDone() const { return !doomed_ || doomed_->isOne || !doomed_->gameObject().activeInHierarchy(); }

  /// Enemies shown under the spawn holder.
  int Alive() const {
    auto* wave = game::ManagerWave::Instance.get();
    if (!wave || !wave->spawn) return 0;
    int n = 0;
    for (auto& c : wave->spawn->children()) n += c->activeInHierarchy();
    return n;
  }
  /// The health of the enemies alive, and of the hero: a drop over a frame is a blow that landed.
  float EnemyHealth() const {
    auto* wave = game::ManagerWave::Instance.get();
    float sum = 0;
    if (wave && wave->spawn)
      for (auto& c : wave->spawn->children())
        if (c->activeInHierarchy())
          if (auto* h = c->GetComponent<game::HeathEnemy>()) sum += h->heathCurent;
    return sum;
  }
  float HeroHealth() const {
    game::Player* hero = game::Player::Instance.get();
    game::HeathPlayer* h = hero ? hero->heathPlayer.get() : nullptr;
    return h ? h->heath : 0;
  }
  /// Kills the battle canvas has counted.
  int Kills() const {
    auto* canvas = game::ManagerCanvas::Instance.get();
    return canvas ? canvas->count_Die_Enemy : 0;
  }

 private:
  game::DLevel* LevelOf(game::GameData& data) const {
    std::vector<game::DLevel>* list = options_.mode == 1   ? &data.DLevel_Easy
                                      : options_.mode == 2 ? &data.DLevel_Normal
                                                           : &data.DLevel_Hard;
    if (options_.level < 1 || options_.level > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(options_.level - 1)];
  }

  game::HeathEnemy* Nearest() const {
    game::Player* hero = game::Player::Instance.get();
    auto* wave = game::ManagerWave::Instance.get();
    if (!hero || !wave || !wave->spawn) return nullptr;
    float x = hero->transform().position().x, best = std::numeric_limits<float>::max();
    game::HeathEnemy* found = nullptr;
    for (auto& c : wave->spawn->children()) {
      if (!c->activeInHierarchy()) continue;
      auto* h = c->GetComponent<game::HeathEnemy>();
      if (!h || h->isOne) continue;
      float d = std::fabs(c->transform().position().x - x);
      if (d < best) best = d, found = h;
    }
    return found;
  }

  Options options_;
  FreshData data_;
  engine::World world_;
  engine::Ref<game::HeathEnemy> doomed_;
  bool pressed_ = false;
  std::string error_;
};

inline void Fight::Steer() {
  game::Player* hero = game::Player::Instance.get();
  if (!hero) return;
  if (pressed_) {
    hero->AttackPlayerUp();
    pressed_ = false;
  }
  game::HeathEnemy* target = doomed_ && !KillDone() ? doomed_.get() : Nearest();
  hero->LerpControlUp();
  hero->RightControlUp();
  if (!target) return;
  float x = hero->transform().position().x, tx = target->transform().position().x;
  bool right = tx > x;
  if (std::fabs(tx - x) > 1.8f || right != hero->FacesRight()) {
    if (right)
      hero->RightControlDown();
    else
      hero->LerpControlDown();
    return;
  }
  hero->AttackPlayerDown();
  pressed_ = true;
}

inline void Fight::KeepAlive() {
  if (game::Player* hero = game::Player::Instance.get())
    if (game::HeathPlayer* h = hero->heathPlayer.get(); h && h->heath < h->heathDefault * 0.5f)
      h->heath = h->heathDefault;
  auto* wave = game::ManagerWave::Instance.get();
  if (!wave || !wave->spawn) return;
  for (auto& c : wave->spawn->children()) {
    if (!c->activeInHierarchy()) continue;
    auto* h = c->GetComponent<game::HeathEnemy>();
    if (!h || h == doomed_.get() || h->isOne) continue;
    if (h->heathCurent < h->valueMax * 0.5f) h->heathCurent = h->valueMax;
  }
}

}  // namespace fight
