// The built game run by the autoplayer as a process: from "Boot" on a fresh
// data folder through the terms, home and the level select screen (its own
// touches there too) and every level of the table, home again at the end.
// (tests/engine/replay records this run with --record and replays it.)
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

}  // namespace
