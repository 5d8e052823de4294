// The built game run by the autoplayer as a process: from "Boot" on a fresh
// data folder through the terms, home and the level select screen (its own
// touches there too) and every level of the table, home again at the end; a
// run recorded with --record replays to the very same finish.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/autoplay/LevelTable.h"

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AutoplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tinyday-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int Run(const std::string& arguments) {
    std::string command = std::string(TINYDAY_EXE) + " --headless " + arguments + " >" + (dir / "out.txt").string() +
                          " 2>" + (dir / "err.txt").string();
    int status = std::system(command.c_str());
    out = ReadAll(dir / "out.txt");
    err = ReadAll(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
  std::string out, err;
};

TEST_F(AutoplayRun, PlaysTheWholeDayFromBoot) {
  ASSERT_EQ(Run("--autoplay --data-dir " + (dir / "day").string()), 0) << out << err;
  for (int level : autoplaytest::BuiltLevels())
    EXPECT_NE(out.find("autoplay: Play" + std::to_string(level) + ": finish popup after"), std::string::npos)
        << "Play" << level << "\n" << out;
  const std::string levels = std::to_string(autoplaytest::BuiltLevels().size()) + " levels to their finish";
  EXPECT_NE(out.find("autoplay: the day: " + levels), std::string::npos) << out;
  EXPECT_EQ(err.find("error"), std::string::npos) << err;
}

// The last level to its finish and home, recorded: no advert on the way, whose
// wall-clock note (TimeDelayInter) no replay can repeat.
TEST_F(AutoplayRun, ARecordedRunReplaysToTheSameFinish) {
  const int last = autoplaytest::BuiltLevels().back();
  const fs::path recorded = dir / "last.rec";
  ASSERT_EQ(Run("--autoplay --scene Play" + std::to_string(last) + " --data-dir " + (dir / "first").string() +
                " --record " + recorded.string()),
            0)
      << out << err;
  EXPECT_NE(out.find("autoplay: the day: 1 levels to their finish"), std::string::npos) << out;
  const std::string text = ReadAll(recorded);
  const std::size_t end = text.rfind("\nend ");
  ASSERT_NE(end, std::string::npos) << "the recording has its end";
  const long long frame = std::stoll(text.substr(end + 5));
  EXPECT_NE(text.find("\"Home\"", end), std::string::npos) << "the run ends at home";
  EXPECT_GT(frame, 60 * 30) << "the whole level, not a few frames of it";

  ASSERT_EQ(Run("--data-dir " + (dir / "again").string() + " --replay " + recorded.string()), 0) << out << err;
  EXPECT_NE(out.find("replay finished at frame " + std::to_string(frame) + " in scene \"Home\", as recorded"),
            std::string::npos)
      << out << err;
}

}  // namespace
