// The music object, the scene's sound player and the toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/Sound.h"
#include "game/shell/SoundEffect.h"
#include "game/shell/SoundSetting.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using shelltest::ShellGame;

// Neither lookup is checked for null, so the path must name an object of the loaded scene that
// carries an AudioSource. That is why the tests call this only after the scene has loaded.
engine::AudioSource& Source(ShellGame& s, const std::string& path) {
  return *s.game.Find(path)->GetComponent<engine::AudioSource>();
}

TEST(ShellSound, PraiseClipIsSkippedWhileOnePlays) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  auto* player = s.game.Find("BGScreen")->GetComponent<game::SoundEffect>();
  // Replacing the scene's own list leaves two known clips to draw from, whatever the scene was set
  // up with.
  player->audio_DoneAction = {engine::AudioClip("test/praise_a"), engine::AudioClip("test/praise_b")};
  engine::AudioSource& source = Source(s, "BGScreen");

  player->PlayAudioFinishAction();
  ASSERT_TRUE(source.IsPlaying());
  engine::AudioClip first = source.clip;
  s.game.RunSeconds(0.5f);
  // Whatever the draws, a clip that plays is never cut: the source plays on.
  for (int i = 0; i < 6; ++i) player->PlayAudioFinishAction();
  // The clip alone proves little, since a later draw may pick the same one. The clock settles it:
  // a restart would put Time() near 0, while an uncut clip stands at about 0.5 s.
  EXPECT_EQ(source.clip, first);
  EXPECT_GT(source.Time(), 0.4f);
  // This makes 2.2 s since the first call, so the test clips must last longer than 0.5 s and less
  // than 2.2 s.
  s.game.RunSeconds(1.7f);
  EXPECT_FALSE(source.IsPlaying());
  player->PlayAudioFinishAction();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.Time(), 0.1f);
}

TEST(ShellSound, LastStepPraiseIsAlwaysSpokenWhenTheListHasAVoice) {
  struct Case {
    std::vector<std::string> list;
    std::vector<std::string> allowed;  // what may play, whatever the draw
  };
  const Case cases[] = {
      {{"sfx/star", "sfx/sparkle", "voice/molly/well_done"}, {"voice/molly/well_done"}},
      {{"voice/narrator/praise_1", "sfx/star", "voice/molly/well_done"}, {"voice/narrator/praise_1", "voice/molly/well_done"}},
      {{"sfx/star", "sfx/sparkle"}, {"sfx/star", "sfx/sparkle"}},  // nothing spoken: the drawn chime
  };
  for (const Case& c : cases) {
    // A fresh game for each list keeps one case's player and source out of the next.
    ShellGame s;
    ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
    auto* player = s.game.Find("BGScreen")->GetComponent<game::SoundEffect>();
    player->audio_DoneAction.clear();
    for (const std::string& name : c.list) player->audio_DoneAction.emplace_back(name);
    engine::AudioSource& source = Source(s, "BGScreen");
    // Stopping here and after each pass means that IsPlaying() can only be true because of the
    // call just made.
    source.Stop();
    // The pick is a draw, so a single pass could land on an allowed clip by luck; eight make a
    // wrong choice likely to show.
    for (int i = 0; i < 8; ++i) {
      player->PlayAudioFinishSpoken();
      ASSERT_TRUE(source.IsPlaying()) << c.list.front();
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), source.clip.name), c.allowed.end())
          << source.clip.name;
      source.Stop();
    }
  }
}

TEST(ShellSound, SoundOffAtStartUpStaysSilentAndStillReachesHome) {
  ShellGame s;
  // The stored value runs against its name: 1 is sound off and 0 is sound on. It has to be written
  // before Boot loads, so that start-up already finds it.
  s.Store().SetInt("IsSound", 1);
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  s.game.RunFrames(2);
  EXPECT_FALSE(Source(s, "BG/Opening").IsPlaying());
  ASSERT_TRUE(s.ReachScene("Home", 3.2f));
  s.game.RunFrames(2);
  EXPECT_FALSE(Source(s, "BG/Music").IsPlaying());
  auto* toggle = s.game.Find("SoundFrame/Sound");
  EXPECT_EQ(toggle->GetComponent<engine::SpriteRenderer>()->sprite.name, "ui/btn_sound_off");

  // The setting is on the audio path: a loop a script starts without asking
  // (a tap, a dryer) stays silent too.
  EXPECT_TRUE(engine::Audio::EffectsMuted());
  auto* tap = s.game.World().CreateObject("Tap")->AddComponent<engine::AudioSource>();
  // Borrowing the music's clip gives the tap something real to play, so its silence comes from the
  // mute and not from an empty source.
  tap->clip = Source(s, "BG/Music").clip;
  tap->loop = true;
  tap->Play();
  EXPECT_FALSE(tap->IsPlaying());
  toggle->GetComponent<game::SoundSetting>()->Setting();
  EXPECT_FALSE(engine::Audio::EffectsMuted());
  // Play() is called again because the earlier call was made while muted; the test does not expect
  // unmuting to start the loop by itself.
  tap->Play();
  EXPECT_TRUE(tap->IsPlaying());
}

TEST(ShellSound, ToggleTwiceRestartsTheMusicFromItsStart) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.2f));
  engine::AudioSource& music = Source(s, "BG/Music");
  // One second of play separates the two outcomes checked after the second toggle: music that
  // resumed would stand near 1 s, music that restarted stands below 0.1 s.
  s.game.RunSeconds(1.f);
  ASSERT_TRUE(music.IsPlaying());
  auto* toggle = s.game.Find("SoundFrame/Sound")->GetComponent<game::SoundSetting>();
  auto* sprite = s.game.Find("SoundFrame/Sound")->GetComponent<engine::SpriteRenderer>();

  toggle->Setting();
  // The fallback is the opposite of the expected value, here and after the second toggle, so a key
  // that was never written fails the check.
  EXPECT_EQ(s.Store().GetInt("IsSound", 0), 1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(sprite->sprite.name, "ui/btn_sound_off");
  toggle->Setting();
  EXPECT_EQ(s.Store().GetInt("IsSound", 1), 0);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.Time(), 0.1f);
  EXPECT_EQ(sprite->sprite.name, "ui/btn_sound_on");
}

TEST(ShellSound, SameTrackRunsOnAndAnotherSwitches) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.2f));
  game::Sound* music = game::Sound::Find(s.game.World());
  engine::AudioSource& source = Source(s, "BG/Music");
  s.game.RunSeconds(1.f);
  // Track 0 is the menu tune that Home is already playing, so the clock must keep its full second,
  // less a little slack.
  music->SetMusicBG(0);
  EXPECT_GT(source.Time(), 0.9f);
  music->SetMusicBG(1);
  EXPECT_EQ(source.clip.name, "music/play");
  EXPECT_EQ(music->currentIndex, 1);
  music->SetMusicBG(99);  // a set-up fault: said, and the music plays on
  EXPECT_EQ(music->currentIndex, 1);
  EXPECT_FALSE(s.game.Log().Errors().empty());

  // By name: a tune the list does not hold, the same one again, a listed one.
  music->SetMusic(engine::AudioClip("music/level5"));
  EXPECT_EQ(source.clip.name, "music/level5");
  // An index of -1 marks a tune from outside the list; choosing track 0 below leaves that state
  // again.
  EXPECT_EQ(music->currentIndex, -1);
  s.game.RunSeconds(0.5f);
  music->SetMusic(engine::AudioClip("music/level5"));
  EXPECT_GT(source.Time(), 0.4f) << "the same tune runs on";
  music->SetMusicBG(0);
  EXPECT_EQ(source.clip.name, "music/menu");
  // The half second gives the clock a value that a restart by the next call would visibly reset.
  s.game.RunSeconds(0.5f);
  music->SetMusic(engine::AudioClip("music/menu"));
  EXPECT_GT(source.Time(), 0.4f) << "a listed tune named is the track chosen by its index";
}

}  // namespace
