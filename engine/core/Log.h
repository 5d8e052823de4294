#pragma once
// Plain log lines, info or error. Lines go to stderr unless a capture is active;
// tests install a LogCapture to read what was said.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
}  // namespace Log

// While alive, every line is recorded here (and still printed when echo is on).
// Captures nest; the innermost one records.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines; }
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines.clear(); }

 private:
  friend void Record(LogLevel, std::string_view);
  std::vector<LogLine> lines;
  bool echo;
  LogCapture* outer;
};

}  // namespace engine
