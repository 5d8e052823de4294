/*
 * Runs a rating card in two steps: a request issues a ticket, and a launch spends that ticket to
 * open the card, which rating or dismissing then closes. Outcomes are queued as closures that run
 * only in Poll, so a caller hears nothing until it polls. The steps share the list of unspent
 * tickets and the one card.
 */
#include "engine/platform/StoreReview.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

InGameStoreReview::InGameStoreReview(Device& d, bool a) : device(d), available(a) {}

void InGameStoreReview::RequestReviewFlow(std::function<void(const ReviewRequestResult&)> done) {
  ReviewRequestResult result;
  if (!available) {
    result.error = "review service unavailable";
  } else if (!device.IsNetworkReachable()) {
    result.error = "offline";
  } else {
    result.ok = true;
    result.ticket.id = nextTicket++;
    issued.push_back(result.ticket.id);
  }
  queued.push_back([done = std::move(done), result] {
    if (done) done(result);
  });
}

void InGameStoreReview::LaunchReviewFlow(ReviewTicket ticket, std::function<void(const ReviewLaunchResult&)> done) {
  auto it = std::find(issued.begin(), issued.end(), ticket.id);
  ReviewLaunchResult failed;
  if (card.visible) failed.error = "a review card is already open";
  else if (it == issued.end()) failed.error = "unknown or used review ticket";
  if (!failed.error.empty()) {
    queued.push_back([done = std::move(done), failed] {
      if (done) done(failed);
    });
    return;
  }
  // Spent only after both checks pass, so a launch refused because a card is open leaves its
  // ticket usable.
  issued.erase(it);
  card.visible = true;
  card.title = "Do you like Tiny Day?";
  launchDone = std::move(done);
}

void InGameStoreReview::Rate(int stars) {
  if (!card.visible || stars < 1 || stars > card.maxStars) return;
  lastRating = stars;
  Log::Info("review: rated " + std::to_string(stars) + " of " + std::to_string(card.maxStars));
  CloseCard();
}

void InGameStoreReview::Dismiss() {
  if (card.visible) CloseCard();
}

void InGameStoreReview::CloseCard() {
  card.visible = false;
  // The store never tells the game what was chosen; either way the flow ended well.
  queued.push_back([done = std::move(launchDone)] {
    if (done) done(ReviewLaunchResult{true, {}});
  });
  launchDone = nullptr;
}

void InGameStoreReview::Poll() {
  // Taken out first because a callback may request or launch again and push to queued; that entry
  // waits for the next Poll.
  auto due = std::move(queued);
  queued.clear();
  for (auto& run : due) run();
}

}  // namespace engine
