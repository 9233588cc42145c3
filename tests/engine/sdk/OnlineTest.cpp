// The smaller stand-ins: platform game services, the social network, remote settings, attribution.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/storage/Png.h"

namespace engine {
namespace {

using GameServicesTest = ServiceTest;

TEST_F(GameServicesTest, ScoresAreTakenOnlyAfterASignInAndOnlyForKnownBoards) {
  GameServices& games = services().gameServices();
  const std::string power = settings().GetString("gameServices.leaderboardPower");
  std::vector<bool> answers;
  // One callback serves all the calls, so the answers line up in the order in which they arrive.
  Callback<bool> record(listener_, [&](bool ok) { answers.push_back(ok); });

  games.Activate();
  games.ReportScore(1234, power, record);  // not signed in: refused, not queued
  games.ShowLeaderboardUI();
  Frames(3);
  EXPECT_TRUE(games.reports().empty());
  EXPECT_EQ(games.leaderboardUiShown(), 0);

  games.Authenticate(record);
  EXPECT_FALSE(games.IsSignedIn());  // answered later
  Frames(3);
  ASSERT_TRUE(games.IsSignedIn());
  games.ReportScore(1234, power, record);
  games.ReportScore(5, "no_such_board", record);
  games.ShowLeaderboardUI();
  Frames(3);
  // In order: the report before the sign-in is refused, the sign-in succeeds, the report to the
  // known board is taken, and the one to the unknown board is refused.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(games.reports(), (std::vector<GameServices::Report>{{power, 1234}}));
  EXPECT_EQ(games.leaderboardUiShown(), 1);
}

TEST_F(GameServicesTest, SignInFailsBySettingOrWithoutActivation) {
  std::vector<bool> answers;
  Callback<bool> record(listener_, [&](bool ok) { answers.push_back(ok); });
  // Two failures with different causes: this request comes before Activate(), the next one after
  // it but with the failure setting on. Both must be answered with false and not left open.
  services().gameServices().Authenticate(record);  // not activated
  services().gameServices().Activate();
  settings().Set("gameServices.signInFails", true);
  services().gameServices().Authenticate(record);
  Frames(3);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(services().gameServices().IsSignedIn());
}

using SocialTest = ServiceTest;

TEST_F(SocialTest, LoginAnswersBySettingAndASuccessLastsAcrossRuns) {
  struct Case {
    const char* mode;
    bool cancelled, error, loggedIn;
  };
  // Success has to come last: a login lasts, so a later cancelled or failed round would still find
  // the player logged in.
  const Case cases[] = {
      {"cancelled", true, false, false}, {"error", false, true, false}, {"success", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    settings().Set("social.login", c.mode);
    Social& social = services().social();
    social.Init();
    std::optional<SocialLoginResult> got;
    social.LogInWithReadPermissions({"public_profile"},
                                    {listener_, [&](const SocialLoginResult& r) { got = r; }});
    Frames(3);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->cancelled, c.cancelled);
    EXPECT_EQ(!got->error.empty(), c.error);
    EXPECT_EQ(social.IsLoggedIn(), c.loggedIn);
  }
  Restart();
  // Nobody logs in after the restart, so this state can come only from what the success round
  // stored.
  EXPECT_TRUE(services().social().IsLoggedIn());
}

TEST_F(SocialTest, ThePictureRequestAnswersAnAvatarOfTheAskedSize) {
  Social& social = services().social();
  social.Init();
  std::vector<GraphResult> got;
  Callback<const GraphResult&> record(listener_, [&](const GraphResult& r) { got.push_back(r); });
  const char* path = "me/picture?type=square&height=128&width=128";
  // The request made too early is still answered, with an error and no texture, and so takes the
  // first place in the results.
  social.GraphRequest(path, "GET", record);  // not logged in yet
  // The empty braces pass a callback with nothing to call; the login must go through without
  // anyone listening.
  social.LogInWithReadPermissions({"public_profile"}, {});
  Frames(3);
  social.GraphRequest(path, "GET", record);
  // Being logged in is not enough: a path other than the picture is answered with an error.
  social.GraphRequest("me/friends", "GET", record);
  Frames(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_FALSE(got[0].error.empty());
  EXPECT_FALSE(got[0].texture);
  ASSERT_TRUE(got[1].texture) << got[1].error;
  EXPECT_EQ(got[1].texture->width, 128);
  EXPECT_EQ(got[1].texture->height, 128);
  // Encoding shows that the texture holds usable pixel data and not just the right width and
  // height.
  std::string png;
  EXPECT_TRUE(EncodePng(*got[1].texture, &png));
  EXPECT_FALSE(got[2].error.empty());
  EXPECT_FALSE(got[2].texture);
}

TEST_F(SocialTest, ShareAnswersCancelledErrorOrAResult) {
  Social& social = services().social();
  social.Init();
  const std::string store = settings().GetString("links.storePage");
  for (const char* mode : {"cancelled", "error", "success"}) {
    SCOPED_TRACE(mode);
    settings().Set("social.share", mode);
    std::optional<ShareResult> got;
    social.ShareLink(store, {listener_, [&](const ShareResult& r) { got = r; }});
    Frames(3);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->cancelled, std::string(mode) == "cancelled");
    // The error text is set only in error mode and the raw result only in success mode, so a
    // cancelled share leaves both empty.
    EXPECT_EQ(got->error.empty(), std::string(mode) != "error");
    EXPECT_EQ(got->rawResult.empty(), std::string(mode) != "success");
  }
  // Three shares were tried with the same link, but only the successful one is recorded.
  EXPECT_EQ(social.shared(), std::vector<std::string>{store});
}

using RemoteSettingsTest = ServiceTest;

TEST_F(RemoteSettingsTest, ValuesComeFromTheSettingsFileAndAbsentKeysReadEmpty) {
  RemoteSettings& remote = services().remoteSettings();
  EXPECT_TRUE(remote.GetBool("Enable1"));
  // Remote values are ordinary settings under the prefix "remote.", so Code1 is read from
  // remote.Code1.
  EXPECT_EQ(remote.GetString("Code1"), settings().FindString("remote.Code1").value());
  EXPECT_EQ(remote.GetInt("Coin1"), 1000);
  // Absent keys read as false, an empty string or 0, so callers cannot tell a missing value from
  // one that was set that way.
  EXPECT_FALSE(remote.GetBool("Enable9"));
  EXPECT_EQ(remote.GetString("Code9"), "");
  EXPECT_EQ(remote.GetInt("Coin9"), 0);
  settings().Set("remote.Coin2", "lots");  // the wrong type reads as absent
  EXPECT_EQ(remote.GetInt("Coin2"), 0);
}

using AttributionTest = ServiceTest;

TEST_F(AttributionTest, ConnectsCountOnlyWithAValidKey) {
  Attribution& attribution = services().attribution();
  AttributionInstance& tracker = attribution.GetInstance(settings().GetString("attribution.apiKey"));
  EXPECT_TRUE(tracker.valid());
  tracker.Connect();
  attribution.GetInstance(settings().GetString("attribution.apiKey")).Connect();
  // Asking again with the same key must return the same object, since the count of connects is
  // kept on the instance.
  EXPECT_EQ(&attribution.GetInstance(settings().GetString("attribution.apiKey")), &tracker);
  attribution.GetInstance("short").Connect();
  attribution.GetInstance("placeholderattributionkey0000000").Connect();  // lower case
  // The two connects with the configured key land on one instance, which counts 2. The short key
  // and the lower-case key can be connected without harm but add nothing, so the total over all
  // instances is also 2 and not 4.
  EXPECT_EQ(tracker.connects(), 2);
  EXPECT_EQ(attribution.connects(), 2);
}

}  // namespace
}  // namespace engine
