#pragma once
// The grown-ups' gate on screen, answered as a parent would: its keys in the
// order its words say, each pressed as its button would. False when no gate
// shows (the caller's step did not ask for one).
namespace testsupport {

bool AnswerParentalGate();

}  // namespace testsupport
