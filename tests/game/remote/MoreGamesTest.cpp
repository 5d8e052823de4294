// The more-games places on screen: the popup from the home screen, the panel
// of the level select screen, the strip and the downloaded list of the
// grown-ups' page with its kept copy, icons through the image downloader, and
// the gate before any store page.
#include <gtest/gtest.h>

#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/ads/MyAdsManager.h"
#include "game/base/ParentalGate.h"
#include "game/remote/DataManager.h"
#include "game/remote/MoreGameData.h"
#include "game/remote/LoadData.h"
#include "game/remote/MoreItem.h"
#include "game/remote/MoreUI.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using engine::test::LoopbackServer;
using game::DataManager;
using game::FetchStatus;
using shelltest::ShellGame;

// Lists the rows directly under a content object, in child order, leaving out children that are
// switched off themselves. It looks at a row's own flag and not at its parents', so the rows of a
// closed panel still count. A path that isn't found gives an empty list, and the size checks then
// fail in place of a crash.
std::vector<game::MoreItem*> Rows(ShellGame& s, const std::string& content) {
  std::vector<game::MoreItem*> out;
  engine::GameObject* parent = s.game.Find(content);
  if (!parent) return out;
  for (auto* child : parent->Children())
    if (auto* row = child->GetComponent<game::MoreItem>(); row && child->ActiveSelf()) out.push_back(row);
  return out;
}

// An ASSERT leaves just the function it stands in, so a failure here ends this helper and the
// calling test goes on.
void ReachHomeWithTheList(ShellGame& s) {
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.5f));
  // Being on the home screen is not enough: the list arrives on its own schedule, and the rows
  // can't be counted on before it is in.
  ASSERT_TRUE(s.game.RunUntil([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }, 2.f));
}

TEST(MoreGames, ThePopupShowsTheBundledListOnceASceneAndAStorePageOnlyBehindTheGate) {
  ShellGame s;
  ReachHomeWithTheList(s);
  s.Send("Controller", "MoreGame");
  s.Send("Controller", "MoreGame");
  s.game.RunFrames(2);
  ASSERT_EQ(s.game.World().FindComponentsOfType<game::MoreUI>().size(), 1u) << "the second opening reuses the copy";
  auto rows = Rows(s, "Canvas/MoreGamesPopup/Panel/Scroll/Content");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->_name->text, "Tiny Farm");
  EXPECT_EQ(rows[0]->_image->sprite.name, "props/sunflower") << "a bundled icon needs no network";

  s.TapUi("Canvas/MoreGamesPopup/Panel/Scroll/Content/MoreItem");
  ASSERT_NE(game::ParentalGate::Open(), nullptr);
  // The tap must bring up the gate and nothing more; the page may open only after the code has
  // been entered.
  EXPECT_TRUE(s.Device().openedUrls.empty());
  for (int digit : game::ParentalGate::Open()->Code()) game::ParentalGate::Open()->Press(digit);
  // Exactly one page: the whole code leads to a single opening, not one for each digit.
  ASSERT_EQ(s.Device().openedUrls.size(), 1u);
  EXPECT_EQ(s.Device().openedUrls[0], "https://store.example.invalid/app/tiny-farm");

  // Another scene gets a copy of its own, filled anew.
  ASSERT_TRUE(s.game.LoadScene("Home"));
  s.Send("Controller", "MoreGame");
  s.game.RunFrames(1);
  EXPECT_EQ(Rows(s, "Canvas/MoreGamesPopup/Panel/Scroll/Content").size(), 4u);
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

TEST(MoreGames, ThePanelOfTheLevelSelectScreenAndAnEmptyListThatHidesIt) {
  ShellGame s;
  ReachHomeWithTheList(s);
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunFrames(3);
  EXPECT_TRUE(s.game.Find("Canvas/MoreButton")->ActiveSelf());
  EXPECT_FALSE(s.game.Find("Canvas/MorePanel")->ActiveSelf());
  // The panel is still closed here, so this shows that its rows are filled before the child opens
  // it.
  EXPECT_EQ(Rows(s, "Canvas/MorePanel/Panel/Scroll/Content").size(), 4u);
  s.TapUi("Canvas/MoreButton");
  EXPECT_TRUE(s.game.Find("Canvas/MorePanel")->ActiveSelf());

  // Replaces the list held by the manager, which outlives the scene. The scene is then loaded
  // again so that the button is decided afresh from the empty list.
  DataManager::instance->LoadDataMoreGame(R"({"moreDatas": []})");
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunFrames(3);
  EXPECT_FALSE(s.game.Find("Canvas/MoreButton")->ActiveSelf()) << "no games: no button";
}

// The grown-ups' page downloads a list of its own.
class ListServer {
 public:
  // The handler reads status and body when a request comes in, not when it is set up. A test can
  // therefore change the next answer by setting the two fields, with the server still running.
  ListServer()
      : server([this](httplib::Server& sv) {
          sv.Get("/list", [this](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(body, "application/json");
          });
          // Answers with success and a picture's content type, so the fault shows up only when the
          // bytes are decoded.
          sv.Get("/broken.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("not a picture at all", "image/png");
          });
        }) {}
  std::string Url() const { return server.Url("/list"); }
  std::string IconUrl() const { return server.Url("/broken.png"); }
  int status = 200;
  std::string body;
  // Declared last, so it is built after the fields its handlers read and destroyed before them.
  LoopbackServer server;
};

// Goes through the game's own types and ToJson, so the text has the form the game writes itself,
// and the kept copy can be compared with it as plain text. All rows share one icon; by default it
// is a bundled one, which needs no second download.
std::string ListOf(const std::vector<std::string>& names, const std::string& icon = "asset:props/star") {
  game::RootData root;
  for (const auto& n : names) root.moreDatas.push_back({n, icon, "https://store.example.invalid/" + n});
  return game::ToJson(root);
}

std::vector<std::string> PageNames(ShellGame& s) {
  std::vector<std::string> out;
  for (auto* row : Rows(s, "Canvas/List/Scroll/Content")) out.push_back(row->_name->text);
  return out;
}

// Opens the page on `url` and runs until its download has been answered.
bool OpenPage(ShellGame& s, const std::string& url) {
  // A download ends in one of two log entries, and either counts as an answer, so the wait works
  // for good and faulty servers alike.
  auto answers = [&] { return s.Count("Offline") + s.Count("Online;"); };
  // Counted before the page loads, since entries from earlier visits stay in the total. Without
  // this, a second visit would seem answered at once.
  int before = answers();
  if (!s.game.LoadScene("MoreGames")) return false;
  // Set straight after the load and before the wait, so that this visit asks the test's address.
  s.game.Find("Rows")->GetComponent<game::LoadData>()->jsonURL = url;
  return s.RunUntilAnswered([&] { return answers() > before; });
}

TEST(MoreGames, TheDownloadedListIsKeptAndEveryFaultShowsTheKeptCopyUnchanged) {
  ListServer list;
  ShellGame s;
  // The first visit has to come before any download: once a list is kept, the built-in one no
  // longer shows.
  ASSERT_TRUE(OpenPage(s, ""));
  EXPECT_EQ(PageNames(s), (std::vector<std::string>{"Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"}))
      << "no address and no copy: the built-in list";

  list.body = ListOf({"One", "Two"});
  ASSERT_TRUE(OpenPage(s, list.Url()));
  s.game.RunFrames(1);
  EXPECT_EQ(PageNames(s), (std::vector<std::string>{"One", "Two"}));
  const std::string kept = s.Store().GetString("MoveGameCache", "");
  // The copy is the downloaded text itself, character for character, and not a list written out
  // again.
  EXPECT_EQ(kept, list.body);

  struct Case {
    const char* name;
    int status;
    std::string body;
    // When set, the address points at a closed port and the list server is never asked, so status
    // and body play no part.
    bool dead;
  };
  // The server error carries a well-formed list, so the status alone must be enough to refuse it.
  // In the case of wrong field types the first row is good and the second is not: the whole list
  // must be refused, or "A" would show.
  const std::vector<Case> faults{
      {"server error", 500, ListOf({"Bad"}), false},
      {"malformed", 200, "{\"moreDatas\": [", false},
      {"not a list", 200, "{\"games\": []}", false},
      {"wrong field types", 200,
       R"({"moreDatas": [{"name": "A", "uri": "asset:props/star", "uriLink": "https://s.invalid/a"},
                         {"name": 3, "uri": "u", "uriLink": "l"}]})",
       false},
      {"oversized", 200, std::string(game::kMaxListBytes + 10, ' '), false},
      {"dead server", 200, "", true},
  };
  for (const auto& f : faults) {
    list.status = f.status;
    list.body = f.body;
    std::string url = f.dead ? "http://127.0.0.1:" + std::to_string(engine::test::ClosedPort()) + "/list" : list.Url();
    ASSERT_TRUE(OpenPage(s, url)) << f.name;
    s.game.RunFrames(1);
    EXPECT_EQ(PageNames(s), (std::vector<std::string>{"One", "Two"})) << f.name;
    // Checked after every fault and not once at the end, so a fault that overwrites the copy is
    // named by its own case.
    EXPECT_EQ(s.Store().GetString("MoveGameCache", ""), kept) << f.name;
  }
}

TEST(MoreGames, ABrokenIconShowsTheFallbackPictureAndNothingElseChanges) {
  ListServer list;
  ShellGame s;
  // The list is sound and only its icon is bad, which keeps this apart from the list faults above.
  list.body = ListOf({"Broken"}, list.IconUrl());
  ASSERT_TRUE(OpenPage(s, list.Url()));
  auto rows = Rows(s, "Canvas/List/Scroll/Content");
  ASSERT_EQ(rows.size(), 1u);
  // The icon is fetched separately from the list, so the page being answered doesn't mean the icon
  // has been. The log entry marks the moment after which the fallback can be checked.
  EXPECT_TRUE(s.RunUntilAnswered([&] { return s.game.Log().Contains("icon " + list.IconUrl() + " not shown"); }));
  EXPECT_EQ(rows[0]->_image->sprite.name, "ui/icon_broken");
  EXPECT_EQ(rows[0]->_name->text, "Broken");
}

TEST(MoreGames, TheStripOfTheGrownUpsPageFillsAtEitherStage) {
  ShellGame s;
  ReachHomeWithTheList(s);
  ASSERT_TRUE(s.game.LoadScene("MoreGames"));
  s.game.RunFrames(3);
  EXPECT_TRUE(s.game.Find("Canvas/Strip")->ActiveSelf());
  // Counts all the children, switched on or off, unlike Rows().
  EXPECT_EQ(s.game.Find("Canvas/Strip/Tiles")->Children().size(), 4u);
}

}  // namespace

namespace {

// The ad manager's "more from us" store page opens behind the gate too.
TEST(MoreGames, TheMakersStorePageOfTheAdManagerWaitsForTheGate) {
  shelltest::ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.5f));
  game::MyAdsManager::ShowMoreGame();
  EXPECT_TRUE(s.Device().openedUrls.empty());
  game::ParentalGate* gate = game::ParentalGate::Open();
  ASSERT_NE(gate, nullptr);
  // Runs over a copy of the code, so the loop doesn't depend on the gate's own list while the
  // presses act on the gate.
  for (int digit : std::vector<int>(gate->Code())) gate->Press(digit);
  ASSERT_EQ(s.Device().openedUrls.size(), 1u);
  // The address comes from the platform's configuration, not from a row of the list.
  EXPECT_EQ(s.Device().openedUrls[0], engine::Platform().config.storePageUrl);
}

}  // namespace
