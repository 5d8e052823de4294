#pragma once
// Level 8: the digging and filling at one hole, shared by both shovels.
// Its animator plays "state" 1 (digging) or 2 (filling); the clips call the
// steps by name at each shovelful: the hole (Hodat) and the heap of soil (Dat)
// grow while digging and shrink while filling, by a quarter each; after the
// fourth shovelful the shovel's DrapXeng is told and this object switches off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class DrapXeng;

class XengEff : public engine::Component {
 public:
  engine::ObjectRef Hodat;
  engine::ObjectRef Dat;
  engine::Ref<DrapXeng> xengxucdatcontrol;
  engine::Ref<DrapXeng> xenglapdatcontrol;
  int countXucdat = 0;
  int countLapdat = 0;

  void RunXucdat();
  void RunLapdat();
  void Xucdat_Step1();
  void Xucdat_Step2();
  void DoneXucdat();
  void Lapdat_Step1();
  void Lapdat_Step2();
  void DoneLapdat();

  static void Reflect(engine::TypeBuilder<XengEff>& t);

 private:
  void SetState(int state);
};

}  // namespace game
