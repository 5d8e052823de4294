/*
 * Ties the component classes to the names they have in the engine's registry. It is a single
 * function with one line per class and keeps no state of its own. A new shell component needs both
 * its include above and its line below.
 */
#include "game/shell/ShellTypes.h"

#include "engine/core/Registry.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/CheckActive.h"
#include "game/shell/LevelSelectGrid.h"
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
#include "game/shell/DialogQuit.h"
#include "game/shell/FullScreen.h"
#include "game/shell/Intro.h"
#include "game/shell/IntroPopup.h"
#include "game/shell/OpeningScene.h"
#include "game/base/ParentalGate.h"
#include "game/base/TouchShield.h"
#include "game/shell/PressButtonInDialogQuit.h"
#include "game/shell/RandomHomeBG.h"
#include "game/shell/ShowButtonSetting.h"
#include "game/shell/TermOfUse.h"

namespace game {

void RegisterShellTypes() {
  // The string is written separately from the class, so renaming the class does not change the
  // registered name.
  engine::Registry::Register<ButtonControl>("ButtonControl");
  engine::Registry::Register<Loading>("Loading");
  engine::Registry::Register<CheckActive>("CheckActive");
  engine::Registry::Register<NextLevelHelper>("NextLevelHelper");
  engine::Registry::Register<SelectControl>("SelectControl");
  engine::Registry::Register<LevelSelectGrid>("LevelSelectGrid");
  // Registered as its own type, though it derives from TouchSoundPlayer rather than straight from
  // Component.
  engine::Registry::Register<Sound>("Sound");
  engine::Registry::Register<SoundEffect>("SoundEffect");
  engine::Registry::Register<SoundSetting>("SoundSetting");
  engine::Registry::Register<SetSoundBG>("SetSoundBG");
  engine::Registry::Register<UI1>("UI1");
  // Not to be confused with OpeningScene below: this one opens the scene named in its field, that
  // one starts the opening clip.
  engine::Registry::Register<OpenScene>("OpenScene");
  engine::Registry::Register<GalleryPages>("GalleryPages");
  engine::Registry::Register<TermOfUse>("TermOfUse");
  engine::Registry::Register<RandomHomeBG>("RandomHomeBG");
  engine::Registry::Register<ShowButtonSetting>("ShowButtonSetting");
  engine::Registry::Register<Intro>("Intro");
  // A mere marker with nothing to reflect, yet it needs its line like the others.
  engine::Registry::Register<IntroPopup>("IntroPopup");
  engine::Registry::Register<FullScreen>("FullScreen");
  engine::Registry::Register<DialogQuit>("DialogQuit");
  engine::Registry::Register<PressButtonInDialogQuit>("PressButtonInDialogQuit");
  engine::Registry::Register<OpeningScene>("OpeningScene");
  // The last two classes come from game/base, not game/shell, but are registered together with the
  // shell's.
  engine::Registry::Register<ParentalGate>("ParentalGate");
  engine::Registry::Register<TouchShield>("TouchShield");
}

}  // namespace game
