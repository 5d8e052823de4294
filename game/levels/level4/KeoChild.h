#pragma once
// Level 4's relay of the children from one play thing to the next.
// Each child exists as one figure per place; the figure the child drags carries
// a KeoChild member. Its thought bubble shows the place it wants; while it is
// held its `rootdrap` pose shows instead of its resting `rootdf`. Dropped on
// `Target`, the figure goes (with `Target`, for most members) and the same
// child's figure already placed there (`New`, hidden until now) comes on, with
// a completion effect; that figure's own scripts carry the relay on. Dropped
// anywhere else it glides home (DrapItem) and shows its pose and thought again
// 1 s after the release.
//
// The members differ only in their field names and in a few rules (Rule()):
// the finish sound, the smile of the new figure, the scale of the held pose
// while it glides home, and what the drop leaves behind.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
}

namespace game {

class EffDoneAction;
class SoundEffect;

class KeoChild : public engine::Component {
 public:
  engine::ObjectRef Think;     // the bubble of the wanted place ("ThinkXichdu", ...)
  engine::ObjectRef rootdrap;  // the pose while held
  engine::ObjectRef rootdf;    // the resting pose
  engine::Ref<engine::Collider2D> Target;
  engine::ObjectRef New;       // "BellaNew", "IvyNew" or "JustinNew"
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  // The held pose's scale, set back after it shrank to 1 on its way home
  // (members that restore by "BackupState" with a scale).
  float scaleDrap = 1;

  // The wish: the bubble on, and the figure draggable 1 s later.
  void ShowThink();
  void ActiveDrap();
  // The resting pose and the bubble back, 1 s after a release elsewhere.
  void BackupThink();
  void BackupState();

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  struct Rules {
    bool finishSound = false;   // the praise clip of the scene's sound player
    bool smileNew = true;       // the new figure smiles after the effect
    bool restoreState = false;  // "BackupState" instead of "BackupThink"
    bool scaleHeldPose = false; // BackupState shrinks and resets the held pose's scale
    bool destroyHint = true;    // StopMove(true): the figure's idle hint goes
    bool destroyTarget = true;
    bool destroyThink = true;
  };
  virtual Rules Rule() const = 0;
  // The place `other` is, when the figure is accepted there: Target, or
  // another place a member also accepts. Null for any other contact.
  virtual engine::Collider2D* AcceptedPlace(engine::Collider2D& other);
  // The member's own call to the next script, after the drop's common steps.
  virtual void HandOver() {}

  // Registers the common fields under the member's names; `show` names its
  // ShowThink… (empty: a play script shows the bubble and wakes the figure).
  template <class T>
  static void ReflectChild(engine::TypeBuilder<T>& t, const char* think, const char* newFigure, const char* show,
                           bool withSound = true) {
    using Self = KeoChild;
    t.Field(think, static_cast<engine::ObjectRef T::*>(&Self::Think));
    t.Field("rootdrap", static_cast<engine::ObjectRef T::*>(&Self::rootdrap));
    t.Field("rootdf", static_cast<engine::ObjectRef T::*>(&Self::rootdf));
    t.Field("Target", static_cast<engine::Ref<engine::Collider2D> T::*>(&Self::Target));
    t.Field(newFigure, static_cast<engine::ObjectRef T::*>(&Self::New));
    if (withSound) t.Field("soundplay", static_cast<engine::Ref<SoundEffect> T::*>(&Self::soundplay));
    t.Field("effManager", static_cast<engine::Ref<EffDoneAction> T::*>(&Self::effManager));
    t.Field("scaleDrap", static_cast<float T::*>(&Self::scaleDrap));
    if (*show) t.Method(show, static_cast<void (T::*)()>(&Self::ShowThink));
    t.Method("ActiveDrap", static_cast<void (T::*)()>(&Self::ActiveDrap));
    t.Method("BackupThink", static_cast<void (T::*)()>(&Self::BackupThink));
    t.Method("BackupState", static_cast<void (T::*)()>(&Self::BackupState));
  }

 private:
  bool caught = false;
  engine::TweenHandle heldShrink;  // the held pose on its way home
};

// Justin onto the rocking horse; the scene calls ShowThinkNguago as the level opens.
class KeoJustinToiNguago : public KeoChild {
 public:
  static void Reflect(engine::TypeBuilder<KeoJustinToiNguago>& t);

 protected:
  Rules Rule() const override;
};

// Ivy onto a swing (ShowThinkXichdu from Justinchoinguago).
class KeoIvyToiXichdu : public KeoChild {
 public:
  static void Reflect(engine::TypeBuilder<KeoIvyToiXichdu>& t);

 protected:
  Rules Rule() const override;
};

// Bella onto the other swing (ShowThinkXichdu from IvyChoiXichdu).
class KeoBellaToiXichdu : public KeoChild {
 public:
  static void Reflect(engine::TypeBuilder<KeoBellaToiXichdu>& t);

 protected:
  Rules Rule() const override;
};

// Justin from the horse to the sandpit; his drop ends Ivy's swinging.
class KeoJustinToiBaicat : public KeoChild {
 public:
  KeoJustinToiBaicat() { scaleDrap = 1.22f; }
  engine::ObjectRef IvyChoiXichdu;  // Ivy's swing figure (carries IvyChoiXichdu)
  static void Reflect(engine::TypeBuilder<KeoJustinToiBaicat>& t);

 protected:
  Rules Rule() const override;
  void HandOver() override;
};

// Ivy from her swing to the sandpit; Justin then wishes for the seesaw.
class KeoIvyTuXichduToiBaicat : public KeoChild {
 public:
  KeoIvyTuXichduToiBaicat() { scaleDrap = 2.1f; }
  engine::ObjectRef Justin;  // Justin's sandpit figure (carries KeoJustinToiBapbenh)
  static void Reflect(engine::TypeBuilder<KeoIvyTuXichduToiBaicat>& t);

 protected:
  Rules Rule() const override;
  void HandOver() override;
};

// Justin from the sandpit onto the seesaw; Ivy then wishes for it too. He
// may take either seat: Target (the one nearer, which his hand shows) or
// TargetOther. On the other one, the two seesaw figures (and the ones they
// become after the ride) change sides, and Ivy's place and hand become the
// seat left free, so a child is never refused for choosing the other end.
class KeoJustinToiBapbenh : public KeoChild {
 public:
  engine::ObjectRef Ivy;  // Ivy's sandpit figure (carries KeoIvyToiBapbenh)
  engine::Ref<engine::Collider2D> TargetOther;
  static void Reflect(engine::TypeBuilder<KeoJustinToiBapbenh>& t);

 protected:
  Rules Rule() const override;
  engine::Collider2D* AcceptedPlace(engine::Collider2D& other) override;
  void HandOver() override;

 private:
  void ChangeSides(KeoChild& ivy);
  bool tookOther = false;
};

// Ivy from the sandpit onto the seesaw (her seesaw figure starts the rocking).
class KeoIvyToiBapbenh : public KeoChild {
 public:
  static void Reflect(engine::TypeBuilder<KeoIvyToiBapbenh>& t);

 protected:
  Rules Rule() const override;

 private:
  friend class KeoJustinToiBapbenh;  // gives her the seat he left free
};

// Bella from her swing to the sandpit, where the sandcastle begins. The
// sandpit stays a target and the figure's idle hint object stays.
class KeoBellaTuXichduToiBaicat : public KeoChild {
 public:
  KeoBellaTuXichduToiBaicat() { scaleDrap = 2.15f; }
  static void Reflect(engine::TypeBuilder<KeoBellaTuXichduToiBaicat>& t);

 protected:
  Rules Rule() const override;
};

// Justin, off the seesaw, to the castle: his wish comes 2 s after the figure
// starts; the bubble (hidden since the touch) is left to the scene.
class KeoJustin3ToiLaudai : public KeoChild {
 public:
  void Start() override;
  static void Reflect(engine::TypeBuilder<KeoJustin3ToiLaudai>& t);

 protected:
  Rules Rule() const override;
};

}  // namespace game
