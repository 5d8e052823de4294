// Recorded runs played again by the built game, as processes: a level's
// playthrough to its finish popup, a session with the sound off that writes
// settings, and files that must be refused without touching anything.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/SqliteSettingsStore.h"
#include "engine/render/RectTransform.h"
#include "engine/replay/Recording.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestGame.h"

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tinyday-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs a command with stdout and stderr kept apart; its exit code.
  int Run(const std::string& command) {
    int status = std::system((command + " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string()).c_str());
    out = ReadAll(dir / "out.txt");
    err = ReadAll(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Replay(const fs::path& file, const std::string& more = "") {
    return Run(std::string(TINYDAY_EXE) + " --headless --data-dir " + (dir / "data").string() + " --replay " + file.string() +
               " " + more);
  }
  static std::string Finished(long long frame, const std::string& scene) {
    return "replay finished at frame " + std::to_string(frame) + " in scene \"" + scene + "\", as recorded";
  }

  fs::path dir;
  std::string out, err;
};

// Level 9's own playthrough test, recorded as it plays, replays to the same
// last frame in the same state; replayed under --record it writes the very
// same file; and without its last tap it does not reach that state.
TEST_F(ReplayRun, LevelPlaythroughReplaysToItsFinish) {
  const fs::path recorded = dir / "play9.rec";
  ASSERT_EQ(Run("TINYDAY_LEVEL_RECORD=" + recorded.string() + " " + TEST_LEVEL9_EXE), 0) << out << err;
  std::string error;
  auto recording = engine::ReadRecording(recorded, error);
  ASSERT_TRUE(recording) << error;
  ASSERT_TRUE(recording->end);
  EXPECT_EQ(recording->end->scene, "Play9");
  EXPECT_GT(recording->end->frame, 60 * 40) << "the whole level, not a few frames of it";

  const fs::path again = dir / "again.rec";
  ASSERT_EQ(Replay(recorded, "--record " + again.string()), 0) << out << err;
  EXPECT_NE(out.find(Finished(recording->end->frame, "Play9")), std::string::npos) << out << err;
  EXPECT_EQ(err.find("error"), std::string::npos) << err;
  EXPECT_EQ(ReadAll(again), ReadAll(recorded));

  // The dryer's tap is the level's last touch: without it the run ends elsewhere.
  std::string text = ReadAll(recorded);
  std::size_t lastDown = text.rfind(" down ");
  ASSERT_NE(lastDown, std::string::npos);
  std::size_t lineStart = text.rfind('\n', lastDown) + 1;
  std::size_t nextLine = text.find('\n', text.find('\n', lastDown) + 1) + 1;  // its down and up
  text.erase(lineStart, nextLine - lineStart);
  std::ofstream(dir / "cut.rec", std::ios::binary) << text;
  EXPECT_EQ(Replay(dir / "cut.rec"), 1);
  EXPECT_NE(out.find("not as recorded"), std::string::npos) << out;
  EXPECT_NE(err.find("replay: went apart from the recording"), std::string::npos) << err;
}

// Without its first tap the run goes apart long before its end, and the
// replay says so near the frame where it did, not only at the end.
TEST_F(ReplayRun, AReplayThatGoesApartSaysNearWhichFrame) {
  const fs::path recorded = dir / "play9.rec";
  ASSERT_EQ(Run("TINYDAY_LEVEL_RECORD=" + recorded.string() + " " + TEST_LEVEL9_EXE), 0) << out << err;
  std::string text = ReadAll(recorded);
  ASSERT_NE(text.find(" digest "), std::string::npos) << "digests are recorded as the run goes";
  std::size_t firstDown = text.find(" down ");
  ASSERT_NE(firstDown, std::string::npos);
  std::size_t lineStart = text.rfind('\n', firstDown) + 1;
  long long tapFrame = std::stoll(text.substr(lineStart));
  std::size_t nextLine = text.find('\n', text.find('\n', firstDown) + 1) + 1;  // its down and up
  text.erase(lineStart, nextLine - lineStart);
  std::ofstream(dir / "cut.rec", std::ios::binary) << text;
  EXPECT_EQ(Replay(dir / "cut.rec"), 1);
  const std::string said = "replay: went apart from the recording by frame ";
  std::size_t at = err.find(said);
  ASSERT_NE(at, std::string::npos) << err;
  long long apart = std::stoll(err.substr(at + said.size()));
  EXPECT_GT(apart, tapFrame);
  EXPECT_LE(apart, tapFrame + 2 * engine::kDigestEveryFrames) << err;
  EXPECT_EQ(err.find(said, at + 1), std::string::npos) << "the first difference is told once: " << err;
}

// A run that began with the sound off replays with it off (the effects channel
// is muted from the start), and ends with the settings the run wrote.
TEST_F(ReplayRun, SoundOffSessionReplaysSilentWithTheSettingsItWrote) {
  const fs::path recorded = dir / "home.rec";
  const fs::path data = dir / "recorded-data";
  { engine::SqliteSettingsStore(data).SetInt("IsSound", 1); }
  {
    testsupport::TestGameOptions options;
    options.dataDir = data;
    options.record = recorded;
    testsupport::TestGame game(options);
    auto scene = [] { return engine::SceneManager::Get()->ActiveSceneName(); };
    ASSERT_TRUE(game.LoadScene("Play9"));
    engine::GameObject* bella = game.Find("gr1/Bella");
    ASSERT_TRUE(bella);
    game.RunSeconds(3);
    game.Pointer().Drag(bella->Position() + engine::Vec2{0, 1.f}, *game.Find("gr1/Toilet"), 0.8f);
    game.RunSeconds(2);
    auto* home = game.Find("Level/Canvas/Corner/BtnHome")->GetComponent<engine::RectTransform>();
    engine::Rect r = home->CanvasRect();
    game.Pointer().Tap(engine::Vec2{(r.x + r.w / 2 - 500) / 100, (r.y + r.h / 2 - 300) / 100});
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Home"; }, 5));
    game.RunSeconds(2);
    game.Pointer().Tap(*game.Find("Play"));
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "SelectLevel"; }, 10));
    game.RunSeconds(1);
    game.FinishRecording();
  }
  std::string error;
  auto recording = engine::ReadRecording(recorded, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->settings.ints.at("IsSound"), 1);
  ASSERT_TRUE(recording->end);
  EXPECT_EQ(recording->end->settings.ints.at("UnlockLevel1"), 1) << "the play button opens level 1";

  ASSERT_EQ(Replay(recorded, "--verbose"), 0) << out << err;
  EXPECT_NE(out.find(Finished(recording->end->frame, "SelectLevel")), std::string::npos) << out;
  EXPECT_NE(err.find("sound effects off"), std::string::npos) << err;
  EXPECT_EQ(err.find("sound effects on"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir / "data" / "settings.db")) << "a replay keeps its settings to itself";
}

// The whole day as the autoplayer plays it from a first start, recorded by the
// game itself: every scene, the adverts and the settings they write (the time
// an advert may come back, in the recorded run's clock and zone) replay alike
// on a machine in another time zone.
TEST_F(ReplayRun, RecordedDayReplaysInAnotherTimeZone) {
  const fs::path recorded = dir / "day.rec";
  ASSERT_EQ(Run(std::string(TINYDAY_EXE) + " --headless --autoplay --data-dir " + (dir / "day").string() + " --record " +
                recorded.string()),
            0)
      << out << err;
  std::string error;
  auto recording = engine::ReadRecording(recorded, error);
  ASSERT_TRUE(recording && recording->end) << error;
  EXPECT_EQ(recording->end->settings.ints.at("UnlockLevel9"), 1);
  EXPECT_TRUE(recording->end->settings.texts.contains("TimeDelayInter"));
  EXPECT_EQ(recording->events.front().scene, "Boot");
  // Fourteen hours east of wherever it was recorded: the replay keeps the recorded clock and zone.
  ASSERT_EQ(Run("TZ=XYZ-14 " + std::string(TINYDAY_EXE) + " --headless --data-dir " + (dir / "data").string() +
                " --replay " + recorded.string()),
            0)
      << out << err;
  EXPECT_NE(out.find(Finished(recording->end->frame, recording->end->scene)), std::string::npos) << out;
}

// A monkey run that meets an error line keeps its recording and says where;
// the replay plays it to the same end, the same error line included.
TEST_F(ReplayRun, MonkeyKeepsTheRunOfAFailureAndItReplays) {
  const fs::path kept = dir / "monkey.rec";
  ASSERT_EQ(Run(std::string(TINYDAY_MONKEY_EXE) + " --touches 30 --seed 4 --quiet --scene Home --scene NoSuchScene" +
                " --save-replay " + kept.string()),
            1);
  EXPECT_NE(out.find("UNEXPECTED NoSuchScene: the scene did not load"), std::string::npos) << out;
  EXPECT_NE(out.find("its run is kept in " + kept.string() + ": tinyday --replay " + kept.string()), std::string::npos) << out;
  std::string error;
  auto recording = engine::ReadRecording(kept, error);
  ASSERT_TRUE(recording && recording->end) << error;
  EXPECT_EQ(Replay(kept), 0) << out << err;
  EXPECT_NE(out.find(Finished(recording->end->frame, recording->end->scene)), std::string::npos) << out;
  EXPECT_NE(err.find("scene \"NoSuchScene\" not found"), std::string::npos) << err;
}

// Every fault names itself on an error line, the run exits non-zero, and the
// settings in the data folder are left as they were.
TEST_F(ReplayRun, BrokenRecordingsAreRefusedAndTouchNoSettings) {
  const std::string header =
      "tinyday-recording 1\ngame \"1.0.0\"\nseed 5\nstep 0.016666668\nscreen 1000 600\nnetwork 1\nclock 1766557315 0\nevents\n";
  const std::string start = header + "0 load \"Play9\"\n";
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  } cases[] = {
      {"empty", "", "not a recording (empty)"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\n", 10), "line 1: holds a NUL byte"},
      {"newer format", "tinyday-recording 3\n", "recording format 3; this game reads formats 1 to 2"},
      {"digest in format 1", start + "120 digest 5 ab\n", "an unknown event \"digest\""},
      {"bad digest", "tinyday-recording 2" + start.substr(19) + "120 digest 5 xyz\n", "a digest is: FRAME digest DRAWS HEX"},
      {"cut inside a line", start + "12 down 50", "line 10: cut off"},
      {"clock before 1970", "tinyday-recording 1\nclock -5 0\n", "the clock is UTC seconds since 1970"},
      {"no seed", "tinyday-recording 1\ngame \"1\"\nstep 0.1\nscreen 10 10\nevents\n", "the header has no \"seed\" line"},
      {"no start scene", header + "3 down 1 1\n", "the first event is the start scene"},
      {"frames going back", start + "9 down 1 1\n8 up 1 1\n", "frame 8 comes after frame 9"},
      {"not a number", start + "4 down nan 1\n", "two finite pixel numbers"},
      {"endless run", start + "99999999999 back\n", "a frame is a whole number from 0 to"},
      {"bad escape", start + "5 load \"a\\q\"\n", "an unknown escape"},
      {"huge screen", "tinyday-recording 1\ngame \"1\"\nseed 1\nstep 0.1\nscreen 99999 10\nevents\n", "the screen is a width"},
      {"line after the end", start + "end 10 \"Play9\" 0 0\n1 back\n", "a line after the end line"},
      {"escaping start scene", header + "0 load \"../../../../etc/passwd\"\n", "../../../../etc/passwd"},
      {"no end line", start + "30 down 500 300\n31 up 500 300\n", "the recording has no end line"},
  };
  const fs::path settings = dir / "data" / "settings.db";
  {
    engine::SqliteSettingsStore store(dir / "data");
    store.SetInt("UnlockLevel9", 1);
    store.SetInt("IsSound", 1);
  }
  const std::string before = ReadAll(settings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "broken.rec";
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_EQ(Replay(file), 1) << out << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    EXPECT_EQ(ReadAll(settings), before);
  }
  EXPECT_EQ(Replay(dir / "no-such.rec"), 1);
  EXPECT_NE(err.find("no-such.rec: cannot read it"), std::string::npos) << err;
}

// What is written reads back the same: frames, exact float points, texts with
// quotes, escapes and control bytes, both stores and the end.
TEST(Recording, ReadsBackWhatItWrote) {
  engine::Recording r;
  r.game = "1.0.0 \"beta\"";
  r.seed = 18446744073709551615ull;
  r.screen = {1280, 800};
  r.networkReachable = false;
  r.clock = {1766557315, -5 * 3600};
  r.settings.ints["IsSound"] = -7;
  r.settings.texts["Name"] = "a\\b\n\x01\"c\"";
  r.remoteValues.texts["adsEvery"] = "3";
  using K = engine::RecordedEvent::Kind;
  r.events = {{K::Load, 0, {}, false, "Play9"}, {K::Down, 3, {0.1f, 123456.789f}}, {K::Move, 3, {-1e-7f, 3.f}},
              {K::Up, 4, {5, 6}}, {K::Back, 9}, {K::Focus, 9, {}, true}, {K::Screen, 10, {640, 480}},
              {K::Load, 12, {}, false, "Home"}, {K::Digest, 12, {}, false, "", 99, 0xfedcba9876543210ull}};
  r.end = engine::RecordingEnd{40, "Home", r.settings, 77, 0xfedcba9876543210ull};
  std::string text = engine::HeaderLines(r);
  for (const auto& e : r.events) text += engine::EventLine(e);
  text += engine::EndLines(*r.end);
  std::string error;
  auto back = engine::ParseRecording(text, error);
  ASSERT_TRUE(back) << error << "\n" << text;
  EXPECT_EQ(back->game, r.game);
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->step, r.step);
  EXPECT_EQ(back->screen, r.screen);
  EXPECT_FALSE(back->networkReachable);
  EXPECT_EQ(back->clock.startSeconds, r.clock.startSeconds);
  EXPECT_EQ(back->clock.utcOffsetSeconds, r.clock.utcOffsetSeconds);
  EXPECT_EQ(back->settings, r.settings);
  EXPECT_EQ(back->remoteValues, r.remoteValues);
  ASSERT_EQ(back->events.size(), r.events.size());
  for (std::size_t i = 0; i < r.events.size(); ++i) {
    EXPECT_EQ(back->events[i].kind, r.events[i].kind) << i;
    EXPECT_EQ(back->events[i].frame, r.events[i].frame) << i;
    EXPECT_EQ(back->events[i].point, r.events[i].point) << i;
    EXPECT_EQ(back->events[i].focused, r.events[i].focused) << i;
    EXPECT_EQ(back->events[i].scene, r.events[i].scene) << i;
    EXPECT_EQ(back->events[i].draws, r.events[i].draws) << i;
    EXPECT_EQ(back->events[i].digest, r.events[i].digest) << i;
  }
  ASSERT_TRUE(back->end);
  EXPECT_EQ(back->end->frame, 40);
  EXPECT_EQ(back->end->scene, "Home");
  EXPECT_EQ(back->end->settings, r.settings);
  EXPECT_EQ(back->end->draws, 77u);
  EXPECT_EQ(back->end->digest, r.end->digest);
}

}  // namespace
