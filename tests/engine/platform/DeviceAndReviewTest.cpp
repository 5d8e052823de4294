/*
 * Checks the device wrapper and the in-game review flow, using SDL, gtest and a FakeDevice that
 * records opened addresses. The device tests compare the fake with the real SdlDevice, so both
 * have to refuse the same addresses. The review tests walk through request, ticket, launch and
 * card; results reach their callbacks during Poll, so a test must call Poll after a request or a
 * launch before it reads the outcome.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/StoreReview.h"

namespace engine {
namespace {

TEST(Device, OnlyWebAndStoreAddressesAreOpened) {
  const char* accepted[] = {"https://tinyday.example.invalid/", "http://a", "market://details?id=tiny.day",
                            "HTTPS://UPPER.example.invalid"};
  // Printable ASCII only: DEL, bytes above 0x7F (raw UTF-8 included), quotes
  // and backslashes are refused like spaces and control characters.
  const char* refused[] = {"",  "file:///etc/passwd", "javascript:alert(1)", "https://", "intent://x#Intent;end",
                           "mailto:a@b.invalid", "sh -c 'rm -rf /'", "https://a b.invalid", "https://a\n.invalid",
                           "http://a\x7f", "http://a\x80" "b", "https://b\xc3\xa9.invalid", "https://a\"b.invalid",
                           "https://a\\b.invalid"};
  FakeDevice fake;
  for (const char* url : accepted) {
    EXPECT_TRUE(IsOpenableUrl(url)) << url;
    EXPECT_TRUE(fake.OpenUrl(url)) << url;
  }
  SdlDevice real;  // refusals never reach the system, so the real device is safe to ask
  for (const char* url : refused) {
    LogCapture log;
    EXPECT_FALSE(IsOpenableUrl(url)) << url;
    EXPECT_FALSE(fake.OpenUrl(url)) << url;
    EXPECT_FALSE(real.OpenUrl(url)) << url;
    // IsOpenableUrl and the two OpenUrl calls must log two errors between them, and a new
    // LogCapture for each address keeps the counts apart.
    EXPECT_EQ(log.Errors().size(), 2u) << url;
  }
  EXPECT_EQ(fake.openedUrls, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

TEST(Device, QuitRaisesTheFlagAndPostsAQuitEvent) {
  // The event subsystem has to be running, or the quit event would have no queue to wait in.
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlDevice device;
  EXPECT_FALSE(device.QuitRequested());
  EXPECT_FALSE(device.IsEditor());
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
  SDL_Event e;
  bool sawQuit = false;
  while (SDL_PollEvent(&e)) sawQuit = sawQuit || e.type == SDL_QUIT;
  SDL_Quit();
  EXPECT_TRUE(sawQuit);
}

// An empty optional means the callback has not run, which is different from a result whose ok is
// false.
struct ReviewRun {
  std::optional<ReviewRequestResult> request;
  std::optional<ReviewLaunchResult> launch;
};

TEST(InGameStoreReview, RequestFailsCleanlyWhenOfflineOrUnavailable) {
  struct Case {
    bool online, available;
    const char* error;
  };
  // Each case switches off one condition and leaves the other on, so the error text shows which
  // one stopped the request.
  for (const Case& c : {Case{false, true, "offline"}, Case{true, false, "review service unavailable"}}) {
    SCOPED_TRACE(c.error);
    FakeDevice device;
    device.networkReachable = c.online;
    InGameStoreReview review(device, c.available);
    ReviewRun run;
    review.RequestReviewFlow([&](const ReviewRequestResult& r) { run.request = r; });
    EXPECT_FALSE(run.request) << "completes on a later Poll";
    review.Poll();
    ASSERT_TRUE(run.request);
    EXPECT_FALSE(run.request->ok);
    EXPECT_EQ(run.request->error, c.error);
    review.LaunchReviewFlow(run.request->ticket, [&](const ReviewLaunchResult& r) { run.launch = r; });
    review.Poll();
    EXPECT_FALSE(review.Card().visible);
    ASSERT_TRUE(run.launch);
    EXPECT_FALSE(run.launch->ok) << "no ticket was issued";
  }
}

TEST(InGameStoreReview, LaunchShowsTheCardAndCompletesWhenItCloses) {
  struct Case {
    const char* name;
    std::function<void(InGameStoreReview&)> close;
    int rating;
  };
  const Case cases[] = {
      {"rated", [](InGameStoreReview& r) { r.Rate(4); }, 4},
      {"dismissed", [](InGameStoreReview& r) { r.Dismiss(); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDevice device;
    InGameStoreReview review(device);
    ReviewRun run;
    review.RequestReviewFlow([&](const ReviewRequestResult& r) { run.request = r; });
    review.Poll();
    ASSERT_TRUE(run.request && run.request->ok);
    review.LaunchReviewFlow(run.request->ticket, [&](const ReviewLaunchResult& r) { run.launch = r; });
    review.Poll();
    EXPECT_TRUE(review.Card().visible);
    EXPECT_FALSE(run.launch) << "still waiting for the child";
    // 0 and 6 leave the card open, while the 4 in the rated case closes it.
    review.Rate(0);
    review.Rate(6);
    EXPECT_TRUE(review.Card().visible) << "out-of-range ratings are ignored";
    c.close(review);
    EXPECT_FALSE(review.Card().visible);
    review.Poll();
    ASSERT_TRUE(run.launch);
    EXPECT_TRUE(run.launch->ok);
    EXPECT_EQ(review.LastRating(), c.rating);

    std::optional<ReviewLaunchResult> again;
    review.LaunchReviewFlow(run.request->ticket, [&](const ReviewLaunchResult& r) { again = r; });
    review.Poll();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->ok) << "a ticket is good for one launch";
    EXPECT_FALSE(review.Card().visible);
  }
}

}  // namespace
}  // namespace engine
