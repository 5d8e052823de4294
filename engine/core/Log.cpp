#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* currentCapture = nullptr;
}

void Record(LogLevel level, std::string_view text) {
  if (currentCapture) {
    currentCapture->lines.push_back({level, std::string(text)});
    if (!currentCapture->echo) return;
  }
  std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
               text.data());
}

void Log::Info(std::string_view text) { Record(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Record(LogLevel::Error, text); }

LogCapture::LogCapture(bool echo) : echo(echo), outer(currentCapture) { currentCapture = this; }
LogCapture::~LogCapture() { currentCapture = outer; }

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
