/*
 * Enters level 4's script classes in the engine's registry, each under a string equal to its class
 * name. The call only registers types and creates no script, so it has to run before anything
 * looks these names up.
 */
#include "game/levels/level4/Level4Types.h"

#include "engine/core/Registry.h"
#include "game/levels/level4/BellaXaylaudai.h"
#include "game/levels/level4/ChildPlays.h"
#include "game/levels/level4/JustinChoiLaudaicat.h"
#include "game/levels/level4/KeoChild.h"
#include "game/levels/level4/SandTools.h"

namespace game {

// KeoChild and ChildPlays are absent because they are abstract: their pure virtual methods leave
// nothing to create, and their fields are registered through each member's Reflect. A new member
// needs its own line here, and renaming a class must leave its string as the scene has it.
void RegisterLevel4Types() {
  using engine::Registry;
  Registry::Register<KeoJustinToiNguago>("KeoJustinToiNguago");
  Registry::Register<KeoIvyToiXichdu>("KeoIvyToiXichdu");
  Registry::Register<KeoBellaToiXichdu>("KeoBellaToiXichdu");
  Registry::Register<KeoJustinToiBaicat>("KeoJustinToiBaicat");
  Registry::Register<KeoIvyTuXichduToiBaicat>("KeoIvyTuXichduToiBaicat");
  Registry::Register<KeoJustinToiBapbenh>("KeoJustinToiBapbenh");
  Registry::Register<KeoIvyToiBapbenh>("KeoIvyToiBapbenh");
  Registry::Register<KeoBellaTuXichduToiBaicat>("KeoBellaTuXichduToiBaicat");
  Registry::Register<KeoJustin3ToiLaudai>("KeoJustin3ToiLaudai");
  Registry::Register<Justinchoinguago>("Justinchoinguago");
  Registry::Register<IvyChoiXichdu>("IvyChoiXichdu");
  Registry::Register<BellaChoiXichdu>("BellaChoiXichdu");
  Registry::Register<Ivy_JustinChoiBapbenh>("Ivy_JustinChoiBapbenh");
  Registry::Register<BellaXaylaudai>("BellaXaylaudai");
  Registry::Register<KeoXocatToiBella>("KeoXocatToiBella");
  Registry::Register<KeoXengToiBella>("KeoXengToiBella");
  Registry::Register<JustinChoiLaudaicat>("JustinChoiLaudaicat");
  Registry::Register<DrapCoToChar>("DrapCoToChar");
}

}  // namespace game
