/*
 * Plays the simulated services one frame at a time and checks when an answer arrives, who hears it
 * and in what order. A test first sets latency, hold or ad settings, then queues answers through
 * Answer or through the ad calls, advances the world with Frames and compares what the callbacks
 * recorded with an expected list. The callbacks write into locals of the test body, so the frames
 * that deliver them have to run before those locals go out of scope. Both suite names are aliases
 * of one fixture, which gives each test its own world and settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Queue = ServiceTest;

TEST_F(Queue, AnAnswerArrivesAfterItsLatencyAtTheStartOfAFrame) {
  FixedLatency(3);
  struct Probe : Behaviour {
    std::vector<std::string>* order = nullptr;
    void OnUpdate() override { order->push_back("update " + std::to_string(Time::frameCount())); }
  };
  std::vector<std::string> order;
  Probe* probe = world_->CreateObject("Probe")->AddComponent<Probe>();
  probe->order = &order;
  // Uses up frame 1, so that whatever the probe logs there is cleared before the measurement
  // begins.
  Frames(1);
  order.clear();
  // Asked after frame 1 with a latency of 3, so it is due in frame 4; frames 2 and 3 may show
  // updates only.
  services().Answer(Callback<int>(probe, [&](int v) { order.push_back("answer " + std::to_string(v)); }), 7);
  Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"update 2", "update 3"}));
  order.clear();
  Frames(1);
  // Delivered in the frame's first hook, before the components' updates of that frame.
  EXPECT_EQ(order, (std::vector<std::string>{"answer 7", "update 4"}));
  EXPECT_EQ(services().pending(), 0u);
}

TEST_F(Queue, AnswersGoOnlyToLiveTargets) {
  FixedLatency(2);
  GameObject* scene = world_->CreateObject("SceneObject");
  Listener* doomed = scene->AddComponent<Listener>();
  int live = 0, dead = 0, always = 0;
  services().Answer(Callback<>(listener_, [&] { ++live; }));
  services().Answer(Callback<>(doomed, [&] { ++dead; }));
  // Always takes no target, so no object's end can drop this answer.
  services().Answer(Callback<>::Always([&] { ++always; }));
  world_->Destroy(scene);  // goes at the end of the next frame, before the answers are due
  Frames(2);
  EXPECT_EQ(live, 1);
  EXPECT_EQ(dead, 0);
  EXPECT_EQ(always, 1);
  // Only the answer bound to the destroyed component counts as dropped.
  EXPECT_EQ(services().dropped(), 1);
  // A missing target is refused when the callback is made, not when the answer falls due.
  EXPECT_THROW(Callback<>(nullptr, [] {}), std::invalid_argument);
}

TEST_F(Queue, AnswersArriveAtTimeScaleZeroAndInCallOrderForEqualLatency) {
  FixedLatency(2);
  // Latency is counted in frames and not in scaled time, so a held clock must not delay the
  // answers.
  Time::Hold("pause");
  std::vector<int> got;
  for (int i = 0; i < 5; ++i)
    services().Answer(Callback<int>(listener_, [&](int v) { got.push_back(v); }), i);
  Frames(2);
  // The hold is made through a static call and not through this test's world, so the test has to
  // undo it itself.
  Time::Release("pause");
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Queue, TheDefaultLatencyIsOneOrTwoFramesAndNeverTheCallsOwnFrame) {
  // An answer that does not arrive leaves -1, which fails the check for 1 or 2 below.
  std::vector<int> arrival(40, -1);
  int frame = 0;
  for (int i = 0; i < 40; ++i)
    services().Answer(Callback<>(listener_, [&arrival, &frame, i] { arrival[i] = frame; }));
  bool sawOne = false, sawTwo = false;
  // The loop counts with the variable the callbacks read, so each one stores the number of the
  // frame that delivered it. The third frame lets a late answer show up as 3.
  for (frame = 1; frame <= 3; ++frame) Frames(1);
  for (int a : arrival) {
    EXPECT_TRUE(a == 1 || a == 2) << a;
    sawOne |= a == 1;
    sawTwo |= a == 2;
  }
  // Both latencies have to occur among the 40 answers, so a constant latency of one or of two
  // frames would fail here.
  EXPECT_TRUE(sawOne && sawTwo);

  // An answer that calls again is answered in a later frame, not in the same pass.
  FixedLatency(1);
  int rounds = 0;
  // The function captures itself by reference, so it must stay in scope until the last round has
  // run. It stops asking at the third round.
  std::function<void()> again = [&] {
    if (++rounds < 3) services().Answer(Callback<>(listener_, again));
  };
  services().Answer(Callback<>(listener_, again));
  // Round 1 runs in this frame and queues round 2 for the next one. Were new answers served in the
  // same pass, rounds would already be 3 here.
  Frames(1);
  EXPECT_EQ(rounds, 1);
  Frames(2);
  EXPECT_EQ(rounds, 3);
}

// --- ads ---

struct AdLog {
  std::vector<std::string> lines;
  // The callbacks capture this log, so it must stay in place while answers can still arrive. The
  // target alone decides whether they are delivered.
  void Hook(RewardedVideo& v, Object* target) {
    v.onLoaded = {target, [this] { lines.push_back("loaded"); }};
    v.onFailedToLoad = {target, [this](const std::string& m) { lines.push_back("failed: " + m); }};
    v.onOpening = {target, [this] { lines.push_back("opening"); }};
    v.onStarted = {target, [this] { lines.push_back("started"); }};
    v.onRewarded = {target, [this] { lines.push_back("rewarded"); }};
    v.onClosed = {target, [this] { lines.push_back("closed"); }};
  }
};

using AdsTest = ServiceTest;

TEST_F(AdsTest, FillAndWatchSettingsDriveTheRewardedVideo) {
  struct Case {
    bool fill, watch;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {true, true, {"loaded", "opening", "started", "rewarded", "closed"}},
      {true, false, {"loaded", "opening", "started", "closed"}},
      {false, true, {"failed: no fill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fill) + std::to_string(c.watch));
    // A new world brings new services, so shown() counts from zero in each case. References taken
    // from services() and the old listener end here, which is why they are fetched again below.
    Restart();
    Ads& ads = services().ads();
    ads.SetFill(c.fill);
    ads.SetWatchToEnd(c.watch);
    ads.Initialize(settings().GetString("ads.appId"));
    AdLog log;
    RewardedVideo& video = ads.rewardedVideo();
    log.Hook(video, listener_);
    video.Load(settings().GetString("ads.rewardedUnitId"));
    EXPECT_FALSE(video.IsLoaded());  // not before the answer
    // One frame more than the longest default latency of two.
    Frames(3);
    EXPECT_EQ(video.IsLoaded(), c.fill);
    // Called without a loaded video too: that case must add no line to the log and leave shown()
    // at 0.
    video.Show();
    Frames(6);
    EXPECT_EQ(log.lines, c.expected);
    EXPECT_FALSE(video.IsLoaded());  // a shown video is used up
    EXPECT_EQ(video.shown(), c.fill ? 1 : 0);
  }
}

TEST_F(AdsTest, HeldAnswersGoOutOnlyWhenReleasedInTheOrderAScriptChooses) {
  Ads& ads = services().ads();
  ads.Initialize("app");
  AdLog log;
  RewardedVideo& video = ads.rewardedVideo();
  log.Hook(video, listener_);
  ads.SetHold(true);
  video.Load("unit");
  Frames(20);  // held: however long, nothing arrives
  EXPECT_EQ(ads.heldAnswers(), (std::vector<std::string>{"loaded"}));
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_FALSE(ads.Release("closed"));  // nothing of that name waits
  // Without a name the call needs no choice here, since "loaded" is the one answer that waits.
  ASSERT_TRUE(ads.Release());
  EXPECT_TRUE(log.lines.empty()) << "a released answer still arrives on a later frame";
  Frames(1);
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  ASSERT_TRUE(ads.Release("opening"));
  Frames(1);
  // The close goes out before the reward it would follow.
  EXPECT_EQ(ads.heldAnswers(), (std::vector<std::string>{"rewarded", "closed"}));
  // Lets the close overtake the reward, which stays held until the hold ends.
  ASSERT_TRUE(ads.Release("closed"));
  Frames(3);
  EXPECT_FALSE(video.showing());
  ads.SetHold(false);  // the rest goes on by itself
  Frames(3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded", "opening", "started", "closed", "rewarded"}));
  EXPECT_TRUE(ads.heldAnswers().empty());
}

TEST_F(AdsTest, LoadsFailWithoutInitialisationUnitOrNetwork) {
  Ads& ads = services().ads();
  AdLog log;
  log.Hook(ads.rewardedVideo(), listener_);
  // The reason for a failure is fixed when Load is called: Initialize runs before the first frame,
  // yet this answer still says that the ads are not initialised.
  ads.rewardedVideo().Load("unit");
  ads.Initialize("app");
  ads.rewardedVideo().Load("");
  // TearDown makes the network reachable again for the next test.
  Device::Global().SetNetworkReachable(false);
  ads.rewardedVideo().Load("unit");
  FixedLatency(1);
  Frames(3);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"failed: the ads are not initialised", "failed: no ad unit identifier",
                                      "failed: the network is unreachable"}));
}

TEST_F(AdsTest, AVideoClosingAfterItsListenerIsGoneReachesNobody) {
  Ads& ads = services().ads();
  ads.Initialize("app");
  GameObject* panel = world_->CreateObject("Panel");
  AdLog log;
  log.Hook(ads.rewardedVideo(), panel->AddComponent<Listener>());
  ads.rewardedVideo().Load("unit");
  Frames(3);
  ads.rewardedVideo().Show();
  // The listener goes while the video is on screen, so opening and what follows find no target.
  // The video's own state still has to run on to closed.
  world_->Destroy(panel);
  Frames(6);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded"}));
  EXPECT_GE(services().dropped(), 2);
  EXPECT_FALSE(ads.rewardedVideo().showing());
}

TEST_F(AdsTest, AnInterstitialIsSpentOnceShown) {
  Ads& ads = services().ads();
  ads.Initialize("app");
  std::vector<std::string> lines;
  auto ad = ads.CreateInterstitial(settings().GetString("ads.interstitialUnitId"));
  ad->onLoaded = {listener_, [&] { lines.push_back("loaded"); }};
  ad->onFailedToLoad = {listener_, [&](const std::string& m) { lines.push_back("failed: " + m); }};
  ad->onOpening = {listener_, [&] { lines.push_back("opening"); }};
  ad->onClosed = {listener_, [&] { lines.push_back("closed"); }};
  ad->Load();
  Frames(3);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  ad->Show();  // nothing: it is spent
  Frames(6);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(ads.interstitialsShown(), 1);
  // Loading a spent interstitial is answered through onFailedToLoad like other load failures, not
  // by an exception.
  ad->Load();
  Frames(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"loaded", "opening", "closed",
                                             "failed: this interstitial was shown already; make a new one"}));

  // A replaced interstitial that is dropped while loading answers nothing.
  auto replaced = ads.CreateInterstitial("unit");
  bool heard = false;
  replaced->onLoaded = {listener_, [&] { heard = true; }};
  replaced->Load();
  // Destroys the ad while its load is still under way; the listener itself stays alive, so only
  // the ad's end can silence the answer.
  replaced.reset();
  Frames(3);
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace engine
