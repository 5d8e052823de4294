/*
 * Checks the command line parser against its fields, its error messages, its help text and the
 * README. The parsing tests go through Parse, which builds an argv from plain strings. The last
 * two tests walk app::Flags(), the table of flags, so a flag added there has to appear in the
 * usage text and in the README too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Options.h"

namespace {

// Takes the arguments by value because ParseOptions wants mutable char pointers. The program name
// goes in front first, as argv[0]; the pointers are taken only after that insert, which may move
// the strings.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "tinyday");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// One command line sets many flags at once, so a value landing in the wrong field shows up. A
// repeated --asset-root adds to the list in the order given instead of replacing the earlier one.
TEST(Options, EveryFlagReachesItsField) {
  std::string error;
  auto o = Parse({"--scene", "Play9", "--headless", "--frames", "12", "--seconds", "2.5", "--screenshot", "a.png",
                  "--data-dir", "d", "--asset-root", "r1", "--asset-root", "r2", "--unlock-all", "--verbose",
                  "--record", "run.rec", "--autoplay", "--config-profile", "release", "--window-size", "2400x1080", "-h"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scene, "Play9");
  EXPECT_TRUE(o->sceneGiven && o->headless && o->unlockAll && o->verbose && o->autoplay && o->help);
  EXPECT_EQ(o->frames, 12);
  EXPECT_FLOAT_EQ(o->seconds, 2.5f);
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->assetRoots, (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(o->record, "run.rec");
  EXPECT_EQ(o->configProfile, "release");
  EXPECT_EQ(o->windowWidth, 2400);
  EXPECT_EQ(o->windowHeight, 1080);
  EXPECT_FALSE(o->check);

  // With no arguments the parse still succeeds and yields the defaults. An unset configProfile is
  // kept apart from a named one.
  auto defaults = Parse({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->scene, "Boot");
  EXPECT_FALSE(defaults->configProfile) << "the build's own profile";
  EXPECT_FALSE(defaults->FixedStep());
}

// Each refused command line must give no options and exactly this message, so rewording a message
// in the parser means changing it here. The cases cover unknown flags, missing or malformed
// values, and flags that contradict --replay.
TEST(Options, RefusesWhatItCannotRunWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--scenes", "Home"}, "unknown flag --scenes"},
      {{"--scene"}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number, not \"ten\""},
      {{"--frames", "-3"}, "--frames needs a whole number, not \"-3\""},
      {{"--seconds", "1s"}, "--seconds needs a number, not \"1s\""},
      {{"--replay", "a.rec", "--autoplay"}, "--autoplay and --replay both play the game: give one of them"},
      {{"--replay", "a.rec", "--scene", "Home"},
       "--replay plays the recorded run's own scene, settings and length: no --scene, --unlock-all, --frames or --seconds"},
      {{"--replay", "a.rec", "--seconds", "3"},
       "--replay plays the recorded run's own scene, settings and length: no --scene, --unlock-all, --frames or --seconds"},
      {{"--replay", "a.rec", "--record", "a.rec"}, "--record would write over the recording --replay reads"},
      {{"--window-size", "1024"}, "--window-size needs WIDTHxHEIGHT in pixels, 100 to 8192 each, not \"1024\""},
      {{"--window-size", "1024x"}, "--window-size needs WIDTHxHEIGHT in pixels, 100 to 8192 each, not \"1024x\""},
      {{"--window-size", "0x768"}, "--window-size needs WIDTHxHEIGHT in pixels, 100 to 8192 each, not \"0x768\""},
      {{"--window-size", "99999x768"},
       "--window-size needs WIDTHxHEIGHT in pixels, 100 to 8192 each, not \"99999x768\""},
      {{"--replay", "a.rec", "--window-size", "1024x768"},
       "--replay plays at the recorded run's own window size: no --window-size"},
      {{"--config-profile", "../secrets"},
       "--config-profile names a file of assets/config: letters, digits, - and _ only, not \"../secrets\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.args.front();
    EXPECT_EQ(error, c.error);
  }
}

TEST(Options, HelpListsEveryFlagOnce) {
  std::string usage = app::Usage();
  for (const app::Flag& flag : app::Flags()) {
    // The trailing space keeps a flag from being found inside a longer one: "  --scene " does not
    // match a line starting "  --scenes".
    std::string shown = "  " + std::string(flag.name) + (flag.value.empty() ? "" : " " + std::string(flag.value)) + " ";
    auto at = usage.find(shown);
    ASSERT_NE(at, std::string::npos) << flag.name;
    // Searching again from one past the first hit finds a second listing of the same flag.
    EXPECT_EQ(usage.find(shown, at + 1), std::string::npos) << flag.name;
  }
}

// The README's table of flags is what a developer reads first: it names the
// same flags, with the same value words, as the table the program parses by.
TEST(Options, ReadmeTableNamesTheSameFlags) {
  std::ifstream file(TINYDAY_README);
  ASSERT_TRUE(file) << TINYDAY_README;
  std::stringstream text;
  text << file.rdbuf();
  std::string readme = text.str();
  auto begin = readme.find("## Development flags");
  ASSERT_NE(begin, std::string::npos);
  // The section ends at the next heading of the same level. If it is the last one, end is npos and
  // substr takes the rest of the text.
  auto end = readme.find("\n## ", begin + 1);
  std::string section = readme.substr(begin, end - begin);

  std::set<std::string> documented;
  // Only the first cell of a table row is read, so a flag mentioned in a description column does
  // not count as documented.
  std::regex firstCell(R"(^\| ([^|]+) \|)");
  // The second group keeps its leading space, so a cell holding `--frames N` yields "--frames N",
  // the same form the parsed set is built in. A flag without a value leaves the group empty.
  std::regex flag(R"(`(--[a-z-]+)( [A-Z]+)?`)");
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    std::smatch cell;
    if (!std::regex_search(line, cell, firstCell)) continue;
    std::string cellText = cell[1];
    for (std::sregex_iterator it(cellText.begin(), cellText.end(), flag), stop; it != stop; ++it)
      documented.insert((*it)[1].str() + (*it)[2].str());
  }
  std::set<std::string> parsed;
  for (const app::Flag& f : app::Flags())
    parsed.insert(std::string(f.name) + (f.value.empty() ? "" : " " + std::string(f.value)));
  // Comparing whole sets catches both a flag the README lacks and one it still lists after the
  // program dropped it.
  EXPECT_EQ(documented, parsed);
}

}  // namespace
