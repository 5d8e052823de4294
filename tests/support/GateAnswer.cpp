#include "tests/support/GateAnswer.h"

#include <vector>

#include "game/base/ParentalGate.h"

namespace testsupport {

bool AnswerParentalGate() {
  game::ParentalGate* gate = game::ParentalGate::Open();
  if (!gate) return false;
  // Pressing the last key closes the gate: the code is copied first.
  for (int digit : std::vector<int>(gate->Code())) gate->Press(digit);
  return true;
}

}  // namespace testsupport
