#pragma once
// Plain log lines at four levels.
// Every line is recorded by an active LogCapture (tests read what was said,
// debug lines included); lines at or above the print level go to stderr. A
// normal run prints warnings and errors only: debug and info lines are for
// captures and --verbose runs.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
// What a developer follows: state changes, events received.
void Debug(std::string_view text);
// What the engine did on its own that a developer may want to know.
void Info(std::string_view text);
// Something is off but the game goes on as intended.
void Warning(std::string_view text);
// A fault: bad data, a failed service, a broken call.
void Error(std::string_view text);
// The lowest level printed to stderr (Warning unless set).
void SetPrintLevel(LogLevel level);
LogLevel PrintLevel();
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
