#pragma once
// The store's review prompt: request a flow (a ticket, or an error), then launch it with the ticket.
// Both complete on a later Poll(), never inside the call.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace engine {

struct ReviewTicket {
  std::uint64_t id = 0;
};

struct ReviewRequestResult {
  bool ok = false;
  ReviewTicket ticket;
  std::string error;
};

struct ReviewLaunchResult {
  bool ok = false;
  std::string error;
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual void RequestReviewFlow(std::function<void(const ReviewRequestResult&)> done) = 0;
  virtual void LaunchReviewFlow(ReviewTicket ticket, std::function<void(const ReviewLaunchResult&)> done) = 0;
  virtual void Poll() = 0;
};

// What the renderer shows while a rating card is open.
struct ReviewCardState {
  bool visible = false;
  std::string title;
  int maxStars = 5;
};

// The shipped service: a small in-game rating card. A request fails when the
// device is offline or the service is switched off; a launch fails for an
// unknown or spent ticket or while another card is open, and otherwise
// completes when the card is rated or dismissed.
class InGameStoreReview final : public StoreReview {
 public:
  explicit InGameStoreReview(Device& device, bool available = true);

  void RequestReviewFlow(std::function<void(const ReviewRequestResult&)> done) override;
  void LaunchReviewFlow(ReviewTicket ticket, std::function<void(const ReviewLaunchResult&)> done) override;
  void Poll() override;

  const ReviewCardState& Card() const { return card; }
  void Rate(int stars);  // 1..maxStars; other values are ignored
  void Dismiss();
  int LastRating() const { return lastRating; }  // 0 = none given

 private:
  void CloseCard();

  Device& device;
  bool available;
  ReviewCardState card;
  std::vector<std::uint64_t> issued;
  std::uint64_t nextTicket = 1;
  std::function<void(const ReviewLaunchResult&)> launchDone;
  std::vector<std::function<void()>> queued;
  int lastRating = 0;
};

}  // namespace engine
