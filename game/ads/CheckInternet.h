#pragma once
// CheckInternet: the connectivity gate that keeps a level from starting offline.
//
// The connectivity gate: before a level starts, a GET to the check address
// proves the device is online; when it is not, the no-connection popup shows
// in the current scene and the caller hears Error. Persistent, created once at
// start-up; reached through CheckInternet::Instance. An empty check address
// (the default profile) is no gate: every check passes at once. One check is
// in flight at a time: callers while it runs wait for its answer.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class CheckInternet : public engine::Component {
 public:
  enum class Result { OK = 0, Error = 1 };
  using ResultCallback = std::function<void(Result)>;

  static inline CheckInternet* Instance = nullptr;

  engine::TemplateRef popupNoInternetPB;
  engine::ObjectRef popupNotInternet;  // this scene's copy; null once its scene is gone
  std::string urlData;                 // empty in the scene: taken from assets/config
  bool hasTest = false;                // every check fails, as if offline
  engine::ObjectRef curCanvas;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool gained) override;

  void CheckConnectData(ResultCallback result);
  void ShowPopup();

  static void Reflect(engine::TypeBuilder<CheckInternet>& t);

 private:
  engine::Routine Request();
  void Answer(Result result);

  std::vector<ResultCallback> waiting;  // callers of the check in flight
  bool checking = false;
};

}  // namespace game
