/*
 * Tests clip lengths, scene loading, playback and the sound limits with tiny audio files written
 * into a temporary asset root. Most playback tests use the Null backend, where time advances only
 * through World::Frame, so positions can be worked out exactly; the others use SDL_mixer with a
 * dummy or a nonexistent driver. Most sounds are the half-second "sfx/beep" that SetUp writes.
 * Pause and mute are set through static engine::Audio calls, so the tests that set them also set
 * them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"

namespace {

// Appends the value lowest byte first, whatever the byte order of the machine: 0x12345678 becomes
// 78 56 34 12.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}

// A mono 16-bit WAV of `seconds` of a quiet square wave.
std::string Wav(float seconds, std::uint32_t rate = 8000) {
  // At the default rate, 0.5 s gives 4000 samples, which is 8000 bytes of data.
  auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::string data;
  // The sign flips after 20 samples, so at 8000 Hz the wave repeats 200 times a second. The two
  // values are +2048 and -2048 as signed 16-bit numbers.
  for (std::uint32_t i = 0; i < samples; ++i) Put16(data, (i / 20) % 2 ? 0x0800 : 0xf800);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  Put32(s, 36 + static_cast<std::uint32_t>(data.size()));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
  // mono 16-bit and must change together with it.
  Put32(s, rate * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, static_cast<std::uint32_t>(data.size()));
  return s + data;
}

// The two pages an Ogg Vorbis length is read from: the identification header
// (sample rate) and the last page (granule position = samples).
std::string Ogg(std::uint32_t rate, std::uint64_t samples) {
  // Builds a page with a single segment. The body's length has to fit one size byte below 255; the
  // bodies used here are 30 and 10 bytes.
  auto page = [](std::uint64_t granule, const std::string& body) {
    std::string p = "OggS";
    p += '\0';
    p += '\0';
    for (int i = 0; i < 8; ++i) p += static_cast<char>(granule >> (8 * i) & 0xff);
    p += std::string(12, '\0');  // serial, sequence, checksum
    p += static_cast<char>(1);
    p += static_cast<char>(body.size());
    return p + body;
  };
  std::string id = "\x01vorbis";
  Put32(id, 0);
  id += static_cast<char>(1);
  Put32(id, rate);
  id += std::string(14, '\0');
  // The second page's body is filler and the checksums are zero, so the result serves for reading
  // a length and not for playing.
  return page(0, id) + page(samples, std::string(10, 'x'));
}

// Gives each test its own asset root and an empty audio cache. Tests reuse the same clip names for
// different files, so a cached entry from an earlier test could otherwise answer for the wrong
// one.
class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinyday-audio-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, which is why the string must be a
    // mutable local.
    root = mkdtemp(pattern.data());
    engine::Paths::SetAssetRoots({root});
    engine::ClearAudioCache();
    engine::RegisterAudioTypes();
    Write("audio/sfx/beep.wav", Wav(0.5f));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    engine::ClearAudioCache();
  }
  void Write(const std::string& relative, const std::string& bytes) {
    auto path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The clip name may be empty, for a source that is used only for one-shots.
  engine::AudioSource* Source(engine::World& world, const std::string& clip, bool loop) {
    auto* s = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
    s->clip = engine::AudioClip(clip);
    s->loop = loop;
    return s;
  }
  // Each frame is 0.1 s of game time, so n frames move playback on by n tenths of a second while
  // the time scale is 1.
  static void Frames(engine::World& world, int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.1f);
  }

  std::filesystem::path root;
};

// The Ogg file's length is 44100 / 22050 = 2 s. The listed clip's file would give 1 s, so reading
// 3.25 shows that the manifest wins. A damaged file, a missing one and an empty name all give 0.
TEST_F(AudioFixture, ClipLengthsComeFromTheManifestOrTheFile) {
  Write("audio/voice/long.ogg", Ogg(22050, 44100));
  Write("audio/sfx/broken.wav", "RIFF....WAVEjunk");
  Write("audio/music/listed.ogg", Ogg(44100, 44100));
  Write("manifest.json", R"({ "audio": { "music/listed": { "file": "audio/music/listed.ogg", "length": 3.25 } } })");
  struct Case {
    const char* name;
    float length;
  };
  const Case cases[] = {{"sfx/beep", 0.5f}, {"voice/long", 2.f}, {"music/listed", 3.25f}, {"sfx/broken", 0.f},
                        {"sfx/none", 0.f},  {"", 0.f}};
  for (const Case& c : cases) EXPECT_NEAR(engine::AudioClip(c.name).Length(), c.length, 1e-4) << c.name;
}

// The manifest lists only "sfx/beep", so object B's misspelt clip is the single error. Its message
// must name both the clip and the object, so the scene's author can find it.
TEST_F(AudioFixture, ASceneNamingAnUnknownSoundFailsToLoadWhenTheSoundsWereBuilt) {
  Write("manifest.json", R"({ "audio": { "sfx/beep": { "file": "audio/sfx/beep.wav", "length": 0.5 } } })");
  engine::World world;
  auto r = engine::BuildSceneFromText(world, R"({ "objects": [
    { "name": "A", "components": [ { "type": "AudioSource", "clip": "sfx/beep", "volume": 0.5, "loop": true } ] },
    { "name": "B", "components": [ { "type": "AudioSource", "clip": "sfx/bep" } ] } ] })", "scenes/T.json");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("sfx/bep"), std::string::npos);
  EXPECT_NE(r.errors[0].find("B"), std::string::npos);
}

TEST_F(AudioFixture, NullBackendPlaysOnTheGameClock) {
  engine::World world;
  engine::InstallAudio(world, engine::AudioBackend::Null);
  auto* once = Source(world, "sfx/beep", false);
  auto* looped = Source(world, "sfx/beep", true);
  auto* shots = Source(world, "", false);
  once->Play();
  looped->Play();
  shots->PlayOneShot(engine::AudioClip("sfx/beep"), 0.5f);
  // At 0.4 s the half-second clips still play; two more frames bring them to 0.6 s, past their
  // end.
  Frames(world, 4);
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_TRUE(shots->IsPlaying());
  EXPECT_NEAR(once->Time(), 0.4f, 1e-4);
  Frames(world, 2);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_FALSE(shots->IsPlaying());
  Frames(world, 12);
  EXPECT_TRUE(looped->IsPlaying());  // 1.8 s into a 0.5 s clip
  EXPECT_NEAR(looped->Time(), 0.3f, 1e-3);

  world.Time().timeScale = 0;  // the game's pause freezes playback too
  // Play is accepted while time stands still, but the position stays at 0 however many frames
  // pass.
  once->Play();
  Frames(world, 20);
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_FLOAT_EQ(once->Time(), 0.f);
}

// The global pause leaves IsPlaying true and only stops the clock, while Pause on one source makes
// its IsPlaying false.
TEST_F(AudioFixture, GlobalPauseHoldsEverySoundAndSourcePauseSilencesOne) {
  engine::World world;
  engine::InstallAudio(world, engine::AudioBackend::Null);
  auto* a = Source(world, "sfx/beep", false);
  auto* b = Source(world, "sfx/beep", false);
  a->Play();
  Frames(world, 2);
  engine::Audio::SetPaused(true);
  b->Play();  // starts held
  Frames(world, 10);
  EXPECT_TRUE(engine::Audio::Paused());
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_NEAR(a->Time(), 0.2f, 1e-4);
  EXPECT_FLOAT_EQ(b->Time(), 0.f);
  engine::Audio::SetPaused(false);
  // Source a resumes from 0.2 s and reaches 0.4 s; b was started during the pause and counts from
  // 0, so it stands at 0.2 s.
  Frames(world, 2);
  EXPECT_NEAR(a->Time(), 0.4f, 1e-4);
  EXPECT_NEAR(b->Time(), 0.2f, 1e-4);

  b->Pause();
  EXPECT_FALSE(b->IsPlaying());
  // These five frames take a past its end, while b keeps its 0.2 s and goes on from there.
  Frames(world, 5);
  b->UnPause();
  EXPECT_TRUE(b->IsPlaying());
  EXPECT_NEAR(b->Time(), 0.2f, 1e-4);
  EXPECT_FALSE(a->IsPlaying());
}

// All three sources loop, so none of them can end by itself; a voice that disappears was stopped
// by what happened to its object.
TEST_F(AudioFixture, ASourceOnADestroyedOrSwitchedOffObjectStops) {
  engine::World world;
  auto* system = engine::InstallAudio(world, engine::AudioBackend::Null);
  auto* gone = Source(world, "sfx/beep", true);
  auto* off = Source(world, "sfx/beep", true);
  auto* stays = Source(world, "sfx/beep", true);
  gone->Play();
  off->Play();
  stays->Play();
  EXPECT_EQ(system->Output().VoiceCount(), 3u);
  world.Destroy(&gone->Object());
  off->Object().SetActive(false);
  Frames(world, 1);
  EXPECT_EQ(system->Output().VoiceCount(), 1u);
  EXPECT_FALSE(off->IsPlaying());
  off->Play();  // a switched-off source does not start
  EXPECT_FALSE(off->IsPlaying());
  // With playOnAwake set, switching the object on again starts the sound without a call to Play.
  off->playOnAwake = true;
  off->Object().SetActive(true);
  EXPECT_TRUE(off->IsPlaying());
}

TEST_F(AudioFixture, WithoutADeviceOneErrorLineAndTheGameRunsOnSilently) {
  // The driver name must be in place before InstallAudio opens the device, and is removed at the
  // end so later tests do not inherit it.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::LogCapture log;
  engine::World world;
  auto* system = engine::InstallAudio(world, engine::AudioBackend::Mixer);
  auto* a = Source(world, "sfx/beep", false);
  a->Play();
  a->PlayOneShot(engine::AudioClip("sfx/beep"));
  // Without a device the sound still runs its normal length on the game clock: playing at 0.3 s,
  // over at 0.6 s. Game code that waits for a clip to end therefore keeps working.
  Frames(world, 3);
  EXPECT_TRUE(a->IsPlaying());
  Frames(world, 3);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(system->HasDevice());
  // One line in total, although two sounds were started.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no sound device"), std::string::npos);
  unsetenv("SDL_AUDIODRIVER");
}

// The sound setting on the audio path: while muted nothing starts, plays,
// loops and one-shots alike, and the count of started sounds stands still;
// what already plays plays on.
TEST_F(AudioFixture, MutedEffectsStartNothingAndWhatPlaysPlaysOn) {
  engine::World world;
  auto* system = engine::InstallAudio(world, engine::AudioBackend::Null);
  auto* tap = Source(world, "sfx/beep", true);
  auto* before = Source(world, "sfx/beep", true);
  auto* once = Source(world, "sfx/beep", false);
  before->Play();
  EXPECT_EQ(system->SoundsStarted(), 1u);
  engine::Audio::SetEffectsMuted(true);
  EXPECT_TRUE(engine::Audio::EffectsMuted());
  // Three attempts while muted: a loop, a one-shot and a plain play. None of them adds to
  // SoundsStarted, which stays at the 1 from before.
  tap->Play();
  tap->PlayOneShot(engine::AudioClip("sfx/beep"));
  once->Play();
  Frames(world, 2);
  EXPECT_FALSE(tap->IsPlaying()) << "a loop started while muted stays silent";
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(before->IsPlaying()) << "what already played plays on";
  EXPECT_EQ(system->Output().VoiceCount(), 1u);
  EXPECT_EQ(system->SoundsStarted(), 1u);
  engine::Audio::SetEffectsMuted(false);
  Frames(world, 2);
  EXPECT_FALSE(tap->IsPlaying()) << "the choice was made when it started";
  tap->Play();
  tap->PlayOneShot(engine::AudioClip("sfx/beep"));
  EXPECT_TRUE(tap->IsPlaying());
  // The one sound from before the mute plus the Play and the one-shot just made.
  EXPECT_EQ(system->SoundsStarted(), 3u);
}

// A crowd of one clip: at most three copies sound; a new one ends the oldest
// one-shot, and a fourth loop is refused.
TEST_F(AudioFixture, AtMostThreeCopiesOfOneClipPlayAtOnce) {
  engine::World world;
  auto* system = engine::InstallAudio(world, engine::AudioBackend::Null);
  std::vector<engine::AudioSource*> pops;
  for (int i = 0; i < 5; ++i) {
    pops.push_back(Source(world, "sfx/beep", false));
    pops.back()->Play();
  }
  // The fourth and fifth copies ended the first and second, leaving copies 2, 3 and 4 of the
  // zero-based list.
  EXPECT_EQ(system->Output().VoiceCount(), 3u);
  EXPECT_FALSE(pops[0]->IsPlaying());
  EXPECT_FALSE(pops[1]->IsPlaying());
  EXPECT_TRUE(pops[4]->IsPlaying()) << "the newest is heard";
  // 0.6 s lets the remaining one-shots run out, so the loops start with no copies sounding.
  Frames(world, 6);
  std::vector<engine::AudioSource*> loops;
  for (int i = 0; i < 4; ++i) {
    loops.push_back(Source(world, "sfx/beep", true));
    loops.back()->Play();
  }
  EXPECT_EQ(system->Output().VoiceCount(), 3u);
  EXPECT_TRUE(loops[0]->IsPlaying()) << "a loop is never cut off";
  EXPECT_FALSE(loops[3]->IsPlaying());
}

// A suspended world (a full-screen advert) holds every sound on the device.
TEST_F(AudioFixture, ASuspendedWorldHoldsTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    engine::World world;
    auto* system = engine::InstallAudio(world, engine::AudioBackend::Mixer);
    ASSERT_TRUE(system->HasDevice());
    SDL_Delay(5);  // SDL_mixer marks a pause with the tick count, which is 0 in SDL's first millisecond
    auto* music = Source(world, "sfx/beep", true);
    music->Play();
    world.Frame(0.1f);
    EXPECT_EQ(Mix_Paused(-1), 0);
    world.SetSuspended(true);
    auto* late = Source(world, "sfx/beep", false);
    late->Play();
    world.Frame(0.1f);
    // Mix_Paused(-1) returns the number of paused channels, so 2 accounts for both the music and
    // the late sound.
    EXPECT_EQ(Mix_Paused(-1), 2) << "what played and what started behind the advert";
    world.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(music->IsPlaying());
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioFixture, MixerRunsSeveralLoopsOnChannelsOfTheirOwn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Capturing starts before the audio system is installed and is checked after the world is gone,
  // so errors from setup and teardown count too.
  engine::LogCapture log;
  {
    engine::World world;
    auto* system = engine::InstallAudio(world, engine::AudioBackend::Mixer);
    ASSERT_TRUE(system->HasDevice()) << ::testing::PrintToString(log.Errors());
    auto* a = Source(world, "sfx/beep", true);
    auto* b = Source(world, "sfx/beep", true);
    // A clip without a file starts no voice and logs no error when played.
    auto* missing = Source(world, "sfx/none", false);
    a->Play();
    b->Play();
    missing->Play();
    world.Frame(0.1f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_EQ(system->Output().VoiceCount(), 2u);
    // As with the Null backend, a globally paused source still reports that it is playing.
    engine::Audio::SetPaused(true);
    EXPECT_TRUE(a->IsPlaying());
    engine::Audio::SetPaused(false);
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
  }
  EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
