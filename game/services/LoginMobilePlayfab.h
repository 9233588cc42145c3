#pragma once
// The survival board on the game backend. Created with the battle scene, it logs the device in
// (creating the account on first use) and publishes the player's name; at the end of a survival run
// it uploads a new best as the statistics "KillEnemies" and "Time", then reads the two top-20 boards
// into the result's rank panel. During a survival run it also drives the live rank widget of
// made-up rivals, which climbs at every enemy death.
//
// Backend answers arrive later, on the main loop, and only while this component lives: an answer
// after the scene ended is dropped. A new best that could not be uploaded stays pending in the store
// ("survival_upload_pending") and goes up after the next successful login.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/services/Avatars.h"

namespace engine {
struct BackendError;
struct LeaderboardEntry;
struct StatisticValue;
class Backend;
}  // namespace engine

namespace game {

/// One row of the rank panel.
class LeaderboarListing : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtRank, txtName, txtKillEne, txtTime;
};

class LoginMobilePlayfab : public engine::Behaviour {
 public:
  /// The live board (absent outside the battle scene).
  static inline engine::Ref<LoginMobilePlayfab> Instance;
  /// Set while a new best waits for its upload.
  static constexpr const char* kPendingUpload = "survival_upload_pending";
  /// Boards are read from the top, this many entries.
  static constexpr int kBoardCount = 20;

  /// Guest names, from the text resource "name_player" (a JSON text whose root's first member is
  /// an array of strings).
  std::vector<std::string> listName;
  /// The text resource "name_player", set by the scene.
  std::string name_player;

  // The live rank widget.
  engine::Ref<engine::UIImage> imgMyAvatar;
  engine::Ref<engine::Text> txtMyName, txtMyKill;
  /// The rivals' lines; entries 1 to 3 are used.
  std::vector<engine::Ref<engine::Text>> txtNameGuest, txtKillGuest;
  /// Rows of the widget; entry 0 is the one the widget moves.
  std::vector<engine::Ref<engine::GameObject>> arrListRank;
  /// Parent of the rows the rank-up refreshes and reorders: each row holds an avatar (child 0, its
  /// child 0 the picture), a name text (child 1) and a kill text (child 2).
  engine::Ref<engine::GameObject> transPoint;
  bool checkDone = false;
  /// Avatar pictures: the player's by "Index_Avatar", the rivals' from the first ten, the PvP
  /// opponent's by its drawn index (the one shared list of the game's avatars).
  std::vector<std::string> avatar = AvatarPictures();
  int totalKillEne = 0;
  engine::Ref<engine::LayoutGroup> verRank;
  engine::Ref<engine::Animator> rankAnim;
  int numberAnim = 0;

  // The rank panel of the survival result.
  engine::Ref<engine::Text> txtRankPlayer, txtNamePlayer, txtKillEnemies, txtTimePlaying;
  /// The template of one row (with a LeaderboarListing), instantiated under listingContainer.
  std::string rowTemplate;
  engine::Ref<engine::GameObject> listingContainer;
  /// The boards' columns in board order: the kill board's names and values, the time board's names
  /// and values.
  std::vector<std::string> _name, _kill, _time, _timeName;

  void OnCreate() override;
  void OnStart() override;

  /// At the end of a survival run with kills: uploads a new best, then reads the boards.
  void SetStatistics();
  /// Fills the rank panel with the kill board's rows.
  void ShowLeaderboard();
  void CloseLeaderboardPanel();
  /// At every enemy death in survival: one rank-up of the widget at a time.
  void RandomRank();
  /// The widget at the start of a survival run.
  void InitRank();
  /// The device's unique identifier.
  std::string ReturnMobileID() const;

  /// The guest names of a "name_player" text; a text that is not such a list gives none.
  static std::vector<std::string> DecodeJson(const std::string& jsonData);

  ENGINE_METHODS(LoginMobilePlayfab, engine::Behaviour, ENGINE_METHOD(SetStatistics),
                 ENGINE_METHOD(ShowLeaderboard), ENGINE_METHOD(CloseLeaderboardPanel),
                 ENGINE_METHOD(RandomRank))

 private:
  engine::Backend& backend();
  void LoginPlayfabDevice();
  void LoadJson();
  void OnLoginMobileSuccess();
  void OnLoginMobileFailure(const engine::BackendError& error);
  /// Sends the statistics; `retry` marks the pending upload of an earlier run.
  void Upload(int kills, int seconds, bool retry);
  void GetStatistics();
  void OnGetStatistics(const std::vector<engine::StatisticValue>& statistics);
  void GetLeaderboarder();
  void OnGetLeadboard1(const std::vector<engine::LeaderboardEntry>& board);
  void OnGetLeadboard2(const std::vector<engine::LeaderboardEntry>& board);
  void OnErrorLeaderboard(const engine::BackendError& error);
  /// The time shown for a board name: its value on the time board, "-" when it has none.
  std::string TimeOf(const std::string& name) const;
  engine::Sequence DelayRank();

  /// This run's kills and duration.
  int RunKills() const;
  float RunSeconds() const;
  /// Rows created in the rank panel since the scene began.
  int numberIndex = 0;
  float timeDellay = 0;
};

}  // namespace game
