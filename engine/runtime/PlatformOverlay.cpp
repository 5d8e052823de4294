/*
 * Draws the simulated advert and the rating card as ordinary UI objects and passes taps on them to
 * the platform services. Awake builds the parts once, and Update copies the services' state onto
 * them. Taps go the other way: a UIButton calls a method by its registered name, and that method
 * only tells the service. The screen changes when Update next reads the new state, so the services
 * alone decide what is showing.
 */
#include "engine/runtime/PlatformOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Events.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/platform/StoreReview.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"

namespace engine {
namespace {
constexpr Color kAdInk{1, 1, 1, 1};
constexpr Color kBannerFill{0.18f, 0.2f, 0.27f, 0.96f};
constexpr Color kFullFill{0.12f, 0.13f, 0.18f, 1};
constexpr Color kPopupDimmer{0.1f, 0.08f, 0.2f, 0.6f};
constexpr Color kPopupInk{0.227f, 0.165f, 0.165f, 1};  // #3A2A2A

GameObject* Element(World& world, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchor = anchor;
  rt->position = position;
  rt->size = size;
  rt->pivot = pivot;
  return o;
}

// Without a sprite name the image is a flat colour that may take any shape; with one, the picture
// keeps its proportions.
UIImage* Fill(GameObject* o, Color color, const std::string& sprite = "") {
  auto* image = o->AddComponent<UIImage>();
  image->color = color;
  if (!sprite.empty()) image->sprite = Sprite::Named(sprite);
  image->preserveAspect = !sprite.empty();
  return image;
}

UIText* Label(GameObject* o, const std::string& text, int size, Color color) {
  auto* t = o->AddComponent<UIText>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  return t;
}

// The call is stored as text, so the type name must match the one PlatformOverlay is registered
// under, and the method one of those in Reflect. The receiver has to be the object that carries
// the overlay component.
void Button(GameObject* o, GameObject& receiver, const std::string& method, Arg arg = {}) {
  auto* b = o->AddComponent<UIButton>();
  b->onClick.calls.push_back({&receiver, "PlatformOverlay", method, std::move(arg), 0});
}

// Calls SetActive only on a real change, so Update can ask for the same state every frame.
void Show(GameObject* o, bool visible) {
  if (o && o->ActiveSelf() != visible) o->SetActive(visible);
}

void SetText(GameObject* o, const std::string& text) {
  if (auto* t = o ? o->GetComponent<UIText>() : nullptr) t->text = text;
}
}  // namespace

void PlatformOverlay::Reflect(TypeBuilder<PlatformOverlay>& t) {
  t.Method("CloseAd", &PlatformOverlay::CloseAd);
  t.Method("Rate", &PlatformOverlay::Rate);
  t.Method("DismissReview", &PlatformOverlay::DismissReview);
}

// CreatePlatformOverlay has already added a canvas; the fallback here serves an overlay put on an
// object without one.
void PlatformOverlay::Awake() {
  World& world = GetWorld();
  GameObject& root = Object();
  auto* canvas = root.GetComponent<Canvas>();
  if (!canvas) canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = 1000;

  // Anchor and pivot are both the middle of the top edge, so the strip hangs down from it whatever
  // height Update gives it.
  banner = Element(world, &root, "Banner", {0.5f, 1}, {0, 0}, {1000, 56}, {0.5f, 1});
  Fill(banner, kBannerFill);
  bannerText = Element(world, banner, "Label", {0.5f, 0.5f}, {}, {0, 0});
  Label(bannerText, "Ad", 22, kAdInk);

  fullScreen = Element(world, &root, "FullScreen", {0.5f, 0.5f}, {}, {0, 0});
  Fill(fullScreen, kFullFill);
  fullScreenText = Element(world, fullScreen, "Label", {0.5f, 0.5f}, {0, 40}, {900, 120});
  Label(fullScreenText, "Ad", 44, kAdInk);
  countdownText = Element(world, fullScreen, "Countdown", {0.5f, 0.5f}, {0, -60}, {600, 80});
  Label(countdownText, "", 36, Color{1, 0.85f, 0.35f, 1});
  closeButton = Element(world, fullScreen, "Close", {1, 1}, {-24, -24}, {100, 100}, {1, 1});
  Fill(closeButton, Color::White(), "ui/btn_close");
  Button(closeButton, root, "CloseAd");

  // The rating card is drawn like the game's own popups (the grown-ups' gate
  // it follows): the same dimmer, a framed cream panel, the close button on
  // its top right corner.
  reviewCard = Element(world, &root, "Review", {0.5f, 0.5f}, {}, {0, 0});
  Fill(reviewCard, kPopupDimmer);
  GameObject* panel = Element(world, reviewCard, "Panel", {0.5f, 0.5f}, {}, {600, 340});
  Fill(panel, Color::White(), "ui/popup_review");
  reviewTitle = Element(world, panel, "Title", {0.5f, 1}, {10, -82}, {440, 60});
  Label(reviewTitle, "", 32, kPopupInk);
  // Stars are 100 wide and 108 apart, centred on the third: x runs -216, -108, 0, 108, 216. The
  // number i travels with the click and arrives in Rate as 1 to 5.
  for (int i = 1; i <= 5; ++i) {
    GameObject* star = Element(world, panel, "Star" + std::to_string(i), {0.5f, 0.5f},
                               {static_cast<float>((i - 3) * 108), -22}, {100, 100});
    Fill(star, Color::White(), "ui/star_full");
    Button(star, root, "Rate", i);
  }
  // The pivot is the button's centre, 20 in from the panel's corner, so the 100-wide button sticks
  // out 30 past both edges.
  GameObject* later = Element(world, panel, "NotNow", {1, 1}, {-20, -20}, {100, 100});
  Fill(later, Color::White(), "ui/btn_close");
  Button(later, root, "DismissReview");

  // All three start hidden because Update touches them only when the matching service is present;
  // without it they stay hidden.
  Show(banner, false);
  Show(fullScreen, false);
  Show(reviewCard, false);
}

void PlatformOverlay::Update() {
  PlatformServices& services = Platform();
  if (auto* ads = services.simulatedAds) {
    const AdOverlayState& s = ads->Overlay();
    Show(banner, s.bannerVisible);
    // Only the size is taken from the service's rectangle, with the height capped: 90 becomes 50,
    // while 40 stays 40.
    if (s.bannerVisible) {
      // An adaptive banner is up to 90 px tall on a phone; at this game's reference
      // size that hides the corner buttons, so the strip stays slim.
      if (auto* rt = banner->GetComponent<RectTransform>()) rt->size = {s.bannerRect.w, std::min(s.bannerRect.h, 50.f)};
      SetText(bannerText, s.bannerLabel.empty() ? "Ad" : s.bannerLabel);
    }
    bool full = s.fullScreen != FullScreenAd::None;
    Show(fullScreen, full);
    if (full) {
      SetText(fullScreenText, s.fullScreenLabel.empty() ? "Ad" : s.fullScreenLabel);
      // Starts empty so that an interstitial, or a rewarded ad whose wait is over, clears the old
      // text. Rounding up shows 4.2 as 5 and 0.3 as 1, so the text never reads 0 while time is
      // left.
      std::string countdown;
      if (s.fullScreen == FullScreenAd::Rewarded && s.rewardCountdown > 0)
        countdown = "Reward in " + std::to_string(static_cast<int>(std::ceil(s.rewardCountdown))) + " s";
      SetText(countdownText, countdown);
      Show(closeButton, s.closeButtonVisible);
    }
  }
  // The cast gives null for any other review service, and the card is then left alone.
  if (auto* review = dynamic_cast<InGameStoreReview*>(services.review)) {
    const ReviewCardState& card = review->Card();
    Show(reviewCard, card.visible);
    if (card.visible) SetText(reviewTitle, card.title.empty() ? "Enjoying the game?" : card.title);
  }
}

// Hides nothing itself: the provider decides what the tap does, and Update follows its state.
void PlatformOverlay::CloseAd() {
  if (auto* ads = Platform().simulatedAds) ads->TapClose();
}

void PlatformOverlay::Rate(int stars) {
  if (auto* review = dynamic_cast<InGameStoreReview*>(Platform().review)) review->Rate(stars);
}

void PlatformOverlay::DismissReview() {
  if (auto* review = dynamic_cast<InGameStoreReview*>(Platform().review)) review->Dismiss();
}

// The object outlives scene loads, so one overlay serves the whole run. The canvas is added first
// so that Awake finds it.
GameObject* CreatePlatformOverlay(World& world) {
  GameObject* o = world.CreateObject("PlatformOverlay");
  world.DontDestroyOnLoad(o);
  o->AddComponent<Canvas>();
  o->AddComponent<PlatformOverlay>();
  return o;
}

}  // namespace engine
