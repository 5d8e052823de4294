/*
 * Passes the four level calls through Record, which under one mutex first stores the line in the
 * innermost capture and then prints it to stderr if its level is high enough. Captures form a
 * stack linked through their outer pointers: the constructor pushes and the destructor pops, so
 * they must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Lines may come from a worker thread (TaskRunner) while the game thread logs.
std::mutex logMutex;
LogCapture* currentCapture = nullptr;
LogLevel printLevel = LogLevel::Warning;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Debug: return "debug: ";
    default: return "";
  }
}
}  // namespace

void Record(LogLevel level, std::string_view text) {
  std::lock_guard lock(logMutex);
  if (currentCapture) {
    currentCapture->lines.push_back({level, std::string(text)});
    // Without echo even an error stays off stderr; with it, the print level still decides.
    if (!currentCapture->echo) return;
  }
  if (level < printLevel) return;
  // A string_view need not end in a zero byte, so its length goes along as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::Debug(std::string_view text) { Record(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Record(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Record(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Record(LogLevel::Error, text); }
void Log::SetPrintLevel(LogLevel level) { printLevel = level; }
LogLevel Log::PrintLevel() { return printLevel; }

LogCapture::LogCapture(bool echo) : echo(echo) {
  std::lock_guard lock(logMutex);
  outer = currentCapture;
  currentCapture = this;
}
LogCapture::~LogCapture() {
  std::lock_guard lock(logMutex);
  currentCapture = outer;
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
