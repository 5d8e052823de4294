// docs/glossary.md has one row per registered component type, and only those:
// a type added without its row (or a row left behind by a removed type) fails
// here. Each row's header is a file of the tree that names the type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Registry.h"
#include "tests/support/TestGame.h"

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Row {
  std::string words;
  std::string header;
};

// "| `Name` | plain words | `path/Header.h` | mark |"
std::map<std::string, Row> GlossaryRows(const std::string& text, std::vector<std::string>& twice) {
  std::map<std::string, Row> rows;
  const std::regex row(R"(^\| `([A-Za-z_][A-Za-z0-9_]*)` \| ([^|]*) \| `([^`]+)` \|)");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    if (!rows.emplace(m[1], Row{m[2], m[3]}).second) twice.push_back(m[1]);
  }
  return rows;
}

TEST(Glossary, HasARowForEveryRegisteredTypeAndNoOther) {
  testsupport::TestGame game;  // every engine and game type registered
  const fs::path source = TINYDAY_SOURCE_DIR;
  std::string text = ReadFile(source / "docs" / "glossary.md");
  ASSERT_FALSE(text.empty()) << "docs/glossary.md";
  std::vector<std::string> twice;
  std::map<std::string, Row> rows = GlossaryRows(text, twice);
  EXPECT_TRUE(twice.empty()) << "rows given twice: " << testing::PrintToString(twice);

  std::set<std::string> registered;
  for (const engine::TypeInfo* type : engine::Registry::All()) registered.insert(type->name);
  std::vector<std::string> withoutRow, withoutType;
  for (const std::string& name : registered)
    if (!rows.count(name)) withoutRow.push_back(name);
  for (const auto& [name, row] : rows)
    if (!registered.count(name)) withoutType.push_back(name);
  EXPECT_TRUE(withoutRow.empty()) << "registered types with no row in docs/glossary.md: "
                                  << testing::PrintToString(withoutRow);
  EXPECT_TRUE(withoutType.empty()) << "rows of docs/glossary.md that name no registered type: "
                                   << testing::PrintToString(withoutType);

  for (const auto& [name, row] : rows) {
    EXPECT_NE(row.words.find_first_not_of(' '), std::string::npos) << name << ": no plain words";
    std::string header = ReadFile(source / row.header);
    EXPECT_TRUE(std::regex_search(header, std::regex("\\b" + name + "\\b")))
        << name << ": its header " << row.header << " does not exist or does not name it";
  }
}

}  // namespace
