// A seeded mutation driver for the fuzz targets, for machines without
// libFuzzer. It runs every seed file, then mutates seeds (byte edits, splices,
// JSON tokens, deep nesting) with one seedable generator until the time or run
// budget is spent. A crash or sanitizer report leaves the input that caused it
// in the artefact folder; an input that runs longer than the hang limit is
// reported as a hang the same way.
//
//   fuzz_scene [--seconds S] [--runs N] [--seed K] [--max-len BYTES]
//              [--hang-seconds S] [--artifacts DIR] SEED_FILE_OR_FOLDER...
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(TINYDAY_SANITIZED) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Runs a fuzz target without libFuzzer, by supplying the main function that calls the target's two
// entry points. Seeds are gathered into a corpus and run as they are, then Mutator derives new
// inputs from them until the budget is used up. Each input is first stored in a global, so that
// the signal handler, the sanitizer callback and the watchdog thread can write it to the artefact
// file. The artefact path must therefore be set before the handlers are installed, and the
// handlers before the first input runs.
#define TINYDAY_HAS_SANITIZER_INTERFACE 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The input being run, for the crash and hang reports.
std::string current;
std::string artifactPath;  // the file the current input is written to on a crash
// Milliseconds on the steady clock, or 0 while no input is running. It is atomic because the
// watchdog reads it from another thread.
std::atomic<long long> startedAt{0};

// This runs inside a signal handler, so it keeps to plain system calls on a path built beforehand.
// A write may take only part of the data, hence the loop.
void SaveCurrent() {
  int fd = ::open(artifactPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < current.size()) {
    ssize_t n = ::write(fd, current.data() + done, current.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  const char note[] = "\nfuzz: the input is kept in the artefact file\n";
  (void)!::write(2, note, sizeof note - 1);
}

// Restoring the default action and raising again lets the process die of the original signal, so
// the caller sees a crash and not a normal exit.
void OnFatalSignal(int sig) {
  SaveCurrent();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Pieces that random bytes would rarely form: JSON syntax, numbers at the edge of their types,
// field names and image markers. They are inserted as C strings, so a token cannot contain a zero
// byte; the JSON escape stands in for one.
const char* const tokens[] = {
    "{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "0", "-1", "1e999", "-1e999", "2147483648",
    "4294967296", "9223372036854775808", "1e-320", "0.5", "\"\"", "\"../../x\"", "\"name\"", "\"template\"",
    "\"components\"", "\"children\"", "\"type\"", "\"set\"", "\"objects\"", "\"tracks\"", "\"keys\"", "\"events\"",
    "\"time\"", "\"value\"", "\"property\"", "\"sprite\"", "\"length\"", "\"states\"", "\"clip\"", "\"next\"",
    "\"images\"", "\"audio\"", "\"file\"", "\"width\"", "\"height\"", "\"burst\"", "\"rate\"", "\"position\"",
    "\"\\u0000\"", "\"\\ud800\"", "\xff\xd8\xff\xc0", "\x89PNG\r\n\x1a\n", "IHDR", "IDAT", "IEND",
};

// All choices come from one generator, so the same seed, corpus and length limit repeat the same
// series of inputs in the same build.
class Mutator {
 public:
  Mutator(std::uint64_t seed, std::size_t maxLen) : random(seed), maxLen(maxLen) {}

  std::string Mutate(const std::vector<std::string>& corpus) {
    std::string s = corpus[Pick(corpus.size())];
    int edits = 1 + static_cast<int>(Pick(8));
    for (int i = 0; i < edits; ++i) Edit(s, corpus);
    // Single edits may grow the text past the limit, so it is cut once after all of them.
    if (s.size() > maxLen) s.resize(maxLen);
    return s;
  }

 private:
  // Gives an index from 0 to n - 1. For n = 0 it returns 0, since n - 1 would wrap round to the
  // largest value.
  std::size_t Pick(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0; }

  void Edit(std::string& s, const std::vector<std::string>& corpus) {
    // The extra one lets an insertion land after the last character, and gives an empty string its
    // one valid position.
    std::size_t at = Pick(s.size() + 1);
    switch (Pick(10)) {
      case 0:
        if (!s.empty()) s[Pick(s.size())] ^= static_cast<char>(1u << Pick(8));
        break;
      case 1:
        if (!s.empty()) s[Pick(s.size())] = static_cast<char>(Pick(256));
        break;
      case 2:
        s.insert(at, 1 + Pick(4), static_cast<char>(Pick(256)));
        break;
      case 3:
        if (!s.empty()) s.erase(Pick(s.size()), 1 + Pick(16));
        break;
      case 4: {  // copy a piece of the input elsewhere
        if (s.empty()) break;
        std::size_t from = Pick(s.size());
        std::string piece = s.substr(from, 1 + Pick(64));
        s.insert(Pick(s.size() + 1), piece);
        break;
      }
      case 5: {  // a piece of another seed
        const std::string& other = corpus[Pick(corpus.size())];
        if (other.empty()) break;
        std::size_t from = Pick(other.size());
        s.insert(at, other.substr(from, 1 + Pick(256)));
        break;
      }
      case 6:
      case 7:
        s.insert(at, tokens[Pick(sizeof tokens / sizeof *tokens)]);
        break;
      case 8: {  // deep nesting or a long run of one piece
        std::string piece = Pick(2) ? "[" : "{\"a\":";
        // The inner pick chooses a limit of 200 or 20000, so that modest nesting comes up as often
        // as extreme nesting.
        std::size_t times = 1 + Pick(Pick(2) ? 200 : 20000);
        std::string run;
        // The length check bounds the work: at the default limit of 65536, the five-character
        // piece stops after 13108 copies even if 20000 were drawn.
        for (std::size_t i = 0; i < times && run.size() < maxLen; ++i) run += piece;
        s.insert(at, run);
        break;
      }
      case 9: {  // a number in place of a number
        static const char* numbers[] = {"0", "-0", "1e308", "-2147483649", "3.4e39", "NaN", "1e-45", "65535", "30000"};
        // The search starts at a digit, so a leading minus stays: "-12" with "-0" put in becomes
        // "--0". From the digit on, the whole of "2.5e3" is replaced as one number.
        std::size_t digit = s.find_first_of("0123456789", at);
        if (digit == std::string::npos) break;
        std::size_t end = s.find_first_not_of("0123456789.eE+-", digit);
        // The 9 has to match the length of the table above.
        s.replace(digit, (end == std::string::npos ? s.size() : end) - digit, numbers[Pick(9)]);
        break;
      }
    }
  }

  std::mt19937_64 random;
  std::size_t maxLen;
};

// A folder is walked once and its files come back through this same function. A path that is
// neither file nor folder is reported and skipped, and the run goes on.
void AddSeeds(const fs::path& p, std::vector<std::string>& corpus) {
  std::error_code ec;
  if (fs::is_directory(p, ec)) {
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(p, ec))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());  // the same order on every machine
    for (auto& f : files) AddSeeds(f, corpus);
  } else if (fs::is_regular_file(p, ec)) {
    std::ifstream in(p, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    std::fprintf(stderr, "fuzz: no seed file or folder %s\n", p.c_str());
  }
}

long long Now() { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count(); }

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10, hangSeconds = 20;
  // A negative count means no limit on runs, which leaves the time budget in charge.
  long long runs = -1;
  std::uint64_t seed = 1;
  std::size_t maxLen = 64 * 1024;
  fs::path artifacts = ".";
  std::vector<fs::path> seedPaths;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves the loop's index past it, so that a value is not read
    // again as a seed path.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "fuzz: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seconds") seconds = std::stod(value());
    else if (a == "--runs") runs = std::stoll(value());
    else if (a == "--seed") seed = std::stoull(value());
    else if (a == "--max-len") maxLen = std::stoull(value());
    else if (a == "--hang-seconds") hangSeconds = std::stod(value());
    else if (a == "--artifacts") artifacts = value();
    else if (a.starts_with("--")) {
      std::fprintf(stderr, "fuzz: unknown flag %s\n", a.c_str());
      return 2;
    } else seedPaths.emplace_back(a);
  }
  std::vector<std::string> corpus;
  for (auto& p : seedPaths) AddSeeds(p, corpus);
  // The mutator indexes the corpus without checking for an empty one, so an empty input stands in
  // when no seeds were found.
  if (corpus.empty()) corpus.emplace_back();

  std::error_code ec;
  fs::create_directories(artifacts, ec);
  std::string target = fs::path(argv[0]).filename().string();
  artifactPath = (artifacts / ("crash-" + target + "-seed" + std::to_string(seed))).string();
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, OnFatalSignal);
#ifdef TINYDAY_HAS_SANITIZER_INTERFACE
  // A sanitizer may end the process after its report without raising one of the signals above, and
  // this callback saves the input in that case.
  __sanitizer_set_death_callback(SaveCurrent);
#endif
  LLVMFuzzerInitialize(&argc, &argv);

  // The watchdog: one input may not run for ever.
  std::atomic<bool> finished{false};
  std::thread watchdog([&] {
    while (!finished) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      // Read once into a local: the main thread may set it to 0 between the test and the
      // subtraction, which would look like an enormous running time.
      long long began = startedAt;
      if (began && Now() - began > hangSeconds * 1000) {
        std::fprintf(stderr, "fuzz: one input ran longer than %.0f s (a hang)\n", hangSeconds);
        SaveCurrent();
        // The main thread is still inside the stuck input, so the process leaves at once without
        // destructors or exit handlers.
        std::_Exit(3);
      }
    }
  });

  Mutator mutator(seed, maxLen);
  auto run = [&](std::string input) {
    // The input is moved into the global before the call, and the target reads it from there, so a
    // report holds exactly the bytes that ran.
    current = std::move(input);
    startedAt = Now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
    startedAt = 0;
  };
  auto begin = Clock::now();
  long long done = 0;
  // Every seed runs whatever the budget, and counts towards it: --runs 100 with 30 seeds leaves 70
  // mutated inputs.
  for (const std::string& s : corpus) {
    run(s);
    ++done;
  }
  auto spent = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
  // A given number of runs replaces the time limit; the clock decides only when none was given.
  while ((runs < 0 || done < runs) && (runs >= 0 || spent() < seconds)) {
    run(mutator.Mutate(corpus));
    ++done;
  }
  finished = true;
  // The thread must be joined before its object is destroyed, or the program would terminate. It
  // may sleep up to 200 ms before it sees the flag.
  watchdog.join();
  std::printf("fuzz: %s seed %llu: %lld inputs (%zu seeds) in %.1f s, no crash\n", target.c_str(),
              static_cast<unsigned long long>(seed), done, corpus.size(), spent());
  return 0;
}
