#include "game/shell/ShellTypes.h"

#include "engine/core/Registry.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/CheckActive.h"
#include "game/shell/Loading.h"
#include "game/shell/NextLevelHelper.h"
#include "game/shell/OpenScene.h"
#include "game/shell/SelectControl.h"
#include "game/shell/SetSoundBG.h"
#include "game/shell/Sound.h"
#include "game/shell/SoundEffect.h"
#include "game/shell/SoundSetting.h"
#include "game/shell/UI1.h"
#include "game/shell/dev/GalleryPages.h"

namespace game {

void RegisterShellTypes() {
  engine::Registry::Register<ButtonControl>("ButtonControl");
  engine::Registry::Register<Loading>("Loading");
  engine::Registry::Register<CheckActive>("CheckActive");
  engine::Registry::Register<NextLevelHelper>("NextLevelHelper");
  engine::Registry::Register<SelectControl>("SelectControl");
  engine::Registry::Register<Sound>("Sound");
  engine::Registry::Register<SoundEffect>("SoundEffect");
  engine::Registry::Register<SoundSetting>("SoundSetting");
  engine::Registry::Register<SetSoundBG>("SetSoundBG");
  engine::Registry::Register<UI1>("UI1");
  engine::Registry::Register<OpenScene>("OpenScene");
  engine::Registry::Register<GalleryPages>("GalleryPages");
}

}  // namespace game
