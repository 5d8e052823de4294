// Log levels: captures hear everything; stderr gets warnings and errors unless
// a developer asks for more.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// Sends one line at each of four levels and compares what a LogCapture collects with what reaches
// stderr. The print level limits stderr only: the capture gets all four lines while it stands at
// Warning.
void SayAll() {
  engine::Log::Debug("d-line");
  engine::Log::Info("i-line");
  engine::Log::Warning("w-line");
  engine::Log::Error("e-line");
}

TEST(Log, CapturesHearEveryLevelAndANormalRunPrintsOnlyWarningsAndErrors) {
  ASSERT_EQ(engine::Log::PrintLevel(), engine::LogLevel::Warning) << "the default of a normal run";
  {
    engine::LogCapture log;
    SayAll();
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Debug);
    EXPECT_TRUE(log.Contains("d-line"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"e-line"});
  }
  testing::internal::CaptureStderr();
  SayAll();
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "warning: w-line\nerror: e-line\n");

  engine::Log::SetPrintLevel(engine::LogLevel::Debug);  // --verbose
  testing::internal::CaptureStderr();
  SayAll();
  printed = testing::internal::GetCapturedStderr();
  // The level is shared state, so it is put back at once; a repeated run would otherwise fail the
  // first assertion.
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  // Info lines carry no level prefix, unlike the other three.
  EXPECT_EQ(printed, "debug: d-line\ni-line\nwarning: w-line\nerror: e-line\n");
}

}  // namespace
