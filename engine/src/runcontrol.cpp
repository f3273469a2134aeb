// Run control: the command line options, the Tcl command interpreter with the simulator's commands,
// and the waveform dump driven from both.
//
// Contract (the user documentation is README.md, "Run control"):
//  - getOptions parses and applies the options and keeps them for runTcl; a bad command line is
//    reported on stderr and ends the program with exit code 2 (--help: usage on stdout, exit 0, or 1
//    when standard output cannot be written).
//  - runTcl ends elaboration, runs the session (the --stop-time run, then the -c / -do scripts in
//    command-line order; with neither, the commands of standard input, interactively on a terminal),
//    closes the dump, prints the message summary and returns the exit code:
//      0  no message at or above the exit severity and no run stopped by a report at or above the
//         stop severity;
//      1  otherwise, or when a batch script failed with a Tcl error, the dump or standard output
//         could not be written, or a signal ended the session (see below);
//      n  the code given to quit / exit (0 becomes 1 after a write failure).
//    Every end of a session (the scripts' end, quit, exit in any interpreter through Tcl's exit
//    handler, the end of input, Ctrl-C or SIGTERM) goes through Session::finish(): the dump closed
//    with its final time, the summary, standard output flushed and checked (a write error: a line on
//    stderr and 0 turned into 1).
//  - Ctrl-C and SIGTERM (interrupts.h): a run stops at the end of its current cycle; at the prompt
//    the command ends and the session goes on, in a batch session (and for a second Ctrl-C or
//    SIGTERM anywhere) the session ends. Tcl code learns of a signal through an asynchronous handler
//    that another thread marks, maybe after Tcl's last look; so the session also reads the signals'
//    state itself: before and after each batch script, before the prompt, when a run starts (a
//    signal not taken yet stops it at once) and ends, and in finish() before the summary. A signal
//    from the program's start on waits for the session; one after the summary changes nothing.
//  - An exception raised by the model inside a command never crosses Tcl's C frames: the command keeps
//    it and unwinds the interpreter, and runTcl rethrows it once the interpreter is deleted.
#include <tcl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interrupts.h"
#include "sim_internal.h"
#include "vcd.h"
#include "velk/velk.h"

namespace {

constexpr long long kDefaultRunLength = 100'000'000;  // bare "run": 100 ns
constexpr uint64_t kDefaultDeltaLimit = 10000;

struct Script {
  bool isFile;       // -do <file>, else -c <script>
  std::string text;  // the file name or the script
};

struct Options {
  bool parsed = false;
  std::string program = "tvextest";
  std::vector<Script> scripts;
  long long stopTime = -1;  // none
  std::unique_ptr<VelkVcdWriter> vcd;
};

Options& options() {
  static Options o;
  return o;
}

// ---------------------------------------------------------------------------------------------------
// Times

struct TimeUnit {
  const char* name;
  long long fs;
};
constexpr TimeUnit kUnits[] = {{"fs", 1LL},
                               {"ps", 1000LL},
                               {"ns", 1000000LL},
                               {"us", 1000000000LL},
                               {"ms", 1000000000000LL},
                               {"sec", 1000000000000000LL},
                               {"min", 60000000000000000LL},
                               {"hr", 3600000000000000000LL}};

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads "<n>", "<n><unit>" or "<n> <unit>" (n decimal, unit case-insensitive; no unit: fs).
bool parseTime(std::string_view text, long long& fs, std::string& error) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  if (i == text.size() || !isDigit(text[i])) {
    error = "bad time " + quoted + ": expected <n>[<unit>], such as 100ns, \"100 ns\" or 100000 (fs)";
    return false;
  }
  long long n = 0;
  bool overflow = false;
  for (; i < text.size() && isDigit(text[i]); ++i)
    overflow = overflow || __builtin_mul_overflow(n, 10LL, &n) || __builtin_add_overflow(n, text[i] - '0', &n);
  while (i < text.size() && isSpace(text[i])) ++i;
  size_t unitStart = i;
  while (i < text.size() && isLetter(text[i])) ++i;
  std::string unit(text.substr(unitStart, i - unitStart));
  while (i < text.size() && isSpace(text[i])) ++i;
  if (i != text.size()) {
    error = "bad time " + quoted + ": expected <n>[<unit>], such as 100ns, \"100 ns\" or 100000 (fs)";
    return false;
  }
  long long scale = unit.empty() ? 1 : 0;
  for (const TimeUnit& u : kUnits)
    if (!unit.empty() && VelkUtils::strcasecmp(unit.c_str(), u.name) == 0) scale = u.fs;
  if (scale == 0) {
    error = "bad time " + quoted + ": unknown unit \"" + unit + "\" (units: fs ps ns us ms sec min hr)";
    return false;
  }
  if (overflow || __builtin_mul_overflow(n, scale, &fs)) {
    error = "bad time " + quoted + ": beyond the largest TIME value";
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Command line

const char kUsage[] =
    "Usage: %s [options]\n"
    "Simulates the design under a Tcl command interpreter.\n"
    "\n"
    "  -c <script>              run the Tcl commands of <script>, then quit\n"
    "  -do <file>               run the Tcl script <file>, then quit\n"
    "                           (-c and -do may be repeated; they run in the order given)\n"
    "  --stop-time=<time>       first run up to <time> inclusive (500ns, \"500 ns\", or fs);\n"
    "                           without a script, quit after that run\n"
    "  --vcd=<file>             dump every signal of the design to the VCD file <file>\n"
    "  --stop-severity=<level>  a report at or above <level> stops the run (default failure)\n"
    "  --exit-severity=<level>  a message at or above <level> makes the exit code 1 (default error)\n"
    "  --delta-limit=<n>        most delta cycles at one time (default 10000)\n"
    "  --help                   print this help and exit\n"
    "\n"
    "Levels: note, warning, error, failure. Without -c, -do or --stop-time the commands are read\n"
    "from standard input (an interactive prompt when it is a terminal).\n"
    "Exit code: 0 success, 1 failure, 2 bad command line, or the code given to quit.\n";

[[noreturn]] void badCommandLine(const std::string& program, const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s (try --help)\n", program.c_str(), message.c_str());
  std::exit(2);
}

std::string baseName(const char* path) {
  std::string p = path && *path ? path : "tvextest";
  size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

bool parseCount(std::string_view text, uint64_t& out) {
  if (text.empty()) return false;
  uint64_t n = 0;
  for (char c : text)
    if (!isDigit(c) || __builtin_mul_overflow(n, 10u, &n) || __builtin_add_overflow(n, unsigned(c - '0'), &n))
      return false;
  out = n;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Values as the commands show and take them

// examine's text: a character literal as its bare character, a character array as its characters,
// anything else as its image.
std::string valueText(const Velk__s1* s) {
  const VelkType* type = s->type();
  const char* bytes = s->value();
  if (!type || !bytes || s->byteSize() <= 0) return std::string();
  if (const auto* e = dynamic_cast<const VelkEnumType*>(type)) {
    if (e->isCharacterType()) {
      const std::string& lit = e->literal(static_cast<unsigned char>(bytes[0]));
      if (lit.size() == 3) return lit.substr(1, 1);
    }
    return type->toString(bytes).str();
  }
  if (const auto* a = dynamic_cast<const VelkBaseArrayType*>(type)) return a->imageOf(bytes, s->bounds()).str();
  return type->toString(bytes).str();
}

// Position of a literal given as examine shows it (a bare character for a character type), or -1.
int literalPosition(const VelkEnumType* e, const std::string& text) {
  int pos = -1;
  if (e->isCharacterType()) {
    if (text.size() == 1) pos = e->findLiteral("'" + text + "'");
    else if (text.size() == 3 && text.front() == '\'' && text.back() == '\'') pos = e->findLiteral(text);
  } else {
    pos = e->findLiteral(text);
  }
  if (pos < e->low() || pos > e->high()) return -1;
  return pos;
}

// A signal's type as show prints it: the declared name, for an array with its range.
std::string typeText(const Velk__s1* s) {
  const VelkType* type = s->type();
  if (!type) return "?";
  std::string name = type->declName();
  if (const auto* a = dynamic_cast<const VelkBaseArrayType*>(type)) {
    if (name.empty()) name = a->baseArray()->declName();
    const VelkConstraints* b = s->bounds();
    if (b->length() > 0) {
      name.push_back('(');
      name.append(std::to_string(b->left)).append(b->direction == -1 ? " downto " : " to ");
      name.append(std::to_string(b->right)).push_back(')');
    }
  }
  return name.empty() ? "?" : name;
}

// A decimal integer: an optional sign and digits, nothing else (no blanks, no 0x, 0o or 0b, and a
// leading 0 is no octal prefix). False when the text is no such number or lies beyond 64 bits.
bool parseDecimal(const std::string& text, long long& out) {
  size_t i = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  const bool negative = text[0] == '-';
  long long n = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return false;
    const int digit = text[i] - '0';
    if (__builtin_mul_overflow(n, 10LL, &n) || __builtin_add_overflow(n, negative ? -digit : digit, &n)) return false;
  }
  out = n;
  return true;
}

// The bytes of a value for force, or false with the reason.
bool parseValue(const Velk__s1* s, const std::string& text, std::vector<char>& bytes, std::string& error) {
  const VelkType* type = s->type();
  const std::string typeName = typeText(s);
  bytes.assign(static_cast<size_t>(s->byteSize() > 0 ? s->byteSize() : 0), 0);
  error = "bad value \"" + text + "\" for " + s->path() + " of type " + typeName;
  if (const auto* e = dynamic_cast<const VelkEnumType*>(type)) {
    int pos = literalPosition(e, text);
    if (pos < 0 || bytes.size() != 1) return false;
    bytes[0] = static_cast<char>(pos);
    return true;
  }
  if (const auto* i = dynamic_cast<const VelkIntegerType*>(type)) {
    long long v;
    if (bytes.size() != 4 || !parseDecimal(text, v) || v < i->low() || v > i->high()) return false;
    int32_t x = static_cast<int32_t>(v);
    std::memcpy(bytes.data(), &x, sizeof x);
    return true;
  }
  if (const auto* a = dynamic_cast<const VelkBaseArrayType*>(type)) {
    const auto* e = dynamic_cast<const VelkEnumType*>(a->elementType());
    if (e && e->isCharacterType() && bytes.size() == static_cast<size_t>(s->elementCount())) {
      if (text.size() != bytes.size()) {
        error += ": " + std::to_string(bytes.size()) + " characters expected";
        return false;
      }
      for (size_t k = 0; k < text.size(); ++k) {
        int pos = literalPosition(e, std::string(1, text[k]));
        if (pos < 0) return false;
        bytes[k] = static_cast<char>(pos);
      }
      return true;
    }
  }
  error = "force: signals of type " + typeName + " cannot be forced (" + s->path() + ")";
  return false;
}

// A region as show lists it: "region <label> (<entity>(<architecture>))", a block statement as
// "region <label> (block)".
std::string regionText(const Velk__s6* region) {
  std::string text = std::string("region ") + region->instanceName();
  std::string unit = region->getEntyName();
  if (!unit.empty()) {
    if (*region->getArchName()) unit += std::string("(") + region->getArchName() + ")";
  } else if (region->blockKind() == 16) {
    unit = "block";
  }
  if (!unit.empty()) text += " (" + unit + ")";
  return text;
}

// ---------------------------------------------------------------------------------------------------
// Standard input and standard output

// Bytes of standard input as Tcl reads the lines of a -do file: from the system encoding (a NUL byte
// becomes Tcl's U+0000, a character like any other, so the text never ends early), every end of line
// ("\r\n", "\r") as "\n".
std::string tclText(const std::string& bytes) {
  Tcl_DString converted;
  Tcl_ExternalToUtfDString(nullptr, bytes.data(), static_cast<int>(bytes.size()), &converted);
  const char* p = Tcl_DStringValue(&converted);
  const size_t n = static_cast<size_t>(Tcl_DStringLength(&converted));
  std::string text;
  text.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    if (p[i] != '\r') {
      text.push_back(p[i]);
    } else {
      text.push_back('\n');
      if (i + 1 < n && p[i + 1] == '\n') ++i;
    }
  }
  Tcl_DStringFree(&converted);
  return text;
}

// A whole script read from standard input, as Tcl reads a script file (-do, source): as tclText, then
// cut at the first Ctrl-Z (Tcl's end-of-file character for scripts), and without a leading
// byte-order mark.
std::string scriptFileText(const std::string& bytes) {
  std::string text = tclText(bytes);
  if (const size_t end = text.find('\x1a'); end != std::string::npos) text.resize(end);
  if (text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);  // U+FEFF
  return text;
}

// Flushes every stream that writes to standard output and checks that nothing written to them was
// lost; otherwise says so on standard error. True when all was written.
bool outputWritten(const std::string& program) {
  int error = 0;
  bool ok = true;
  for (FILE* out : {VelkMessages::output(), stdout}) {
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out)) {
      ok = false;
      if (error == 0) error = errno ? errno : EIO;
    }
  }
  if (!ok) std::fprintf(stderr, "%s: error writing standard output: %s\n", program.c_str(), std::strerror(error));
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// The session: one interpreter and its state

class Session {
 public:
  Session(Velk__s6* root, const char* argv0);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The whole session up to its end (finish()); the exit code. After a model fault: 1, and the
  // fault is kept for runTcl.
  int run();
  std::exception_ptr fault() const { return fault_; }

 private:
  using Handler = int (Session::*)(int objc, Tcl_Obj* const objv[]);
  struct Binding {
    Session* session;
    Handler handler;
  };
  // What the signals that came mean for the session: go on, end the command that runs (at the
  // prompt), or end the session.
  enum class Next { GoOn, EndCommand, EndSession };
  // What reading standard input gave.
  enum class Input { Data, End, Interrupted, Stop };
  // Why the session ended; the first cause stays.
  enum class End {
    None,         // it goes on
    Quit,         // quit or exit, in any interpreter (quitCode_)
    Signal,       // Ctrl-C or SIGTERM
    ScriptError,  // a Tcl error in a batch script
    Fault,        // the model raised an error (fault_)
  };

  void setUp();
  static int dispatch(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]);
  int guarded(Handler handler, int objc, Tcl_Obj* const objv[]);
  void requestUnwind(const std::string& message);
  int unwind();
  int cancelCommand(const std::string& message);
  int fail(const std::string& message);
  bool over() const { return end_ != End::None; }

  int cmdRun(int objc, Tcl_Obj* const objv[]);
  int cmdNow(int objc, Tcl_Obj* const objv[]);
  int cmdExamine(int objc, Tcl_Obj* const objv[]);
  int cmdShow(int objc, Tcl_Obj* const objv[]);
  int cmdForce(int objc, Tcl_Obj* const objv[]);
  int cmdNoforce(int objc, Tcl_Obj* const objv[]);
  int cmdVcd(int objc, Tcl_Obj* const objv[]);
  int cmdQuit(int objc, Tcl_Obj* const objv[]);

  bool simulate(const std::function<void()>& run);
  int afterSimulation(bool interrupted);
  void beforeRun();
  void afterRun();
  void startVcd();
  void closeVcd();

  Next checkSignals(bool runInterrupted);
  void endBySignal(const char* why);
  static int onAsync(ClientData data, Tcl_Interp* interp, int code);
  static void onTclExit(ClientData data);
  [[noreturn]] void exitFromTcl(int code);

  int evalText(const std::string& text);
  bool evalScript(const Script& script);
  Input readSome(std::string& into);
  Input readLine(std::string& pending, std::string& line);
  void readStandardInput();
  void interactive();
  void reportScriptError();
  int exitCode() const;
  int finish();

  static Session* active_;  // the session that Tcl's exit handler ends

  Velk__s6* root_;
  std::string program_;
  Tcl_Interp* interp_ = nullptr;
  Tcl_AsyncHandler async_ = nullptr;
  std::unique_ptr<velk::detail::SessionSignals> signals_;
  std::vector<Binding> bindings_;
  std::unique_ptr<VelkVcdWriter> vcd_;
  std::exception_ptr fault_;
  bool batch_ = true;  // not the interactive prompt
  End end_ = End::None;
  int quitCode_ = -1;         // End::Quit: the code given, or -1 for the computed one
  bool vcdFailed_ = false;    // the dump could not be written: the exit code is at least 1
  bool inputFailed_ = false;  // standard input could not be read: exit code 1
  bool stdinEnded_ = false;
  bool atPrompt_ = false;  // the prompt waits for input
  std::optional<int> exitCode_;  // once finish() ran
};

Session* Session::active_ = nullptr;

Session::Session(Velk__s6* root, const char* argv0) : root_(root), program_(options().program) {
  static bool tclFound = false;
  if (!tclFound) {
    Tcl_FindExecutable(argv0);
    tclFound = true;
  }
  interp_ = Tcl_CreateInterp();
  try {
    setUp();
  } catch (...) {
    signals_.reset();
    if (async_) Tcl_AsyncDelete(async_);
    Tcl_DeleteInterp(interp_);
    throw;
  }
}

void Session::setUp() {
  if (Tcl_Init(interp_) != TCL_OK) Tcl_ResetResult(interp_);  // the core commands work without init.tcl
  // Tcl's own output unbuffered, so that it keeps its place among the engine's (flushed per command).
  if (Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT)) Tcl_SetChannelOption(nullptr, out, "-buffering", "none");

  static const struct {
    const char* name;
    Handler handler;
  } commands[] = {{"run", &Session::cmdRun},         {"now", &Session::cmdNow},
                  {"examine", &Session::cmdExamine}, {"exa", &Session::cmdExamine},
                  {"show", &Session::cmdShow},       {"force", &Session::cmdForce},
                  {"noforce", &Session::cmdNoforce}, {"vcd", &Session::cmdVcd},
                  {"quit", &Session::cmdQuit},       {"exit", &Session::cmdQuit}};
  bindings_.reserve(std::size(commands));  // stable addresses: each is a command's client data
  for (const auto& c : commands) {
    bindings_.push_back(Binding{this, c.handler});
    Tcl_CreateObjCommand(interp_, c.name, &Session::dispatch, &bindings_.back(), nullptr);
  }

  if (options().vcd) {
    vcd_ = std::move(options().vcd);
    vcd_->addRegion(root_, true);
  }

  // Signals reach the interpreter through an asynchronous handler, marked from the signals' thread.
  async_ = Tcl_AsyncCreate(&Session::onAsync, this);
  Tcl_AsyncHandler async = async_;
  signals_ = std::make_unique<velk::detail::SessionSignals>([async] { Tcl_AsyncMark(async); });
  // exit in any interpreter (a child's is Tcl's own command) ends the session as quit does.
  active_ = this;
  Tcl_SetExitProc(&Session::onTclExit);
}

Session::~Session() {
  try {
    closeVcd();
  } catch (...) {
  }
  VelkSimulation::setChangeObserver(nullptr);
  Tcl_SetExitProc(nullptr);
  active_ = nullptr;
  signals_.reset();  // the handlers back as they were, the signals' thread gone
  if (async_) Tcl_AsyncDelete(async_);
  if (interp_) Tcl_DeleteInterp(interp_);
}

int Session::dispatch(ClientData data, Tcl_Interp*, int objc, Tcl_Obj* const objv[]) {
  const Binding* b = static_cast<const Binding*>(data);
  return b->session->guarded(b->handler, objc, objv);
}

int Session::guarded(Handler handler, int objc, Tcl_Obj* const objv[]) {
  if (over()) return unwind();
  try {
    int result = (this->*handler)(objc, objv);
    std::fflush(stdout);
    return result;
  } catch (...) {
    fault_ = std::current_exception();
    end_ = End::Fault;
    std::fflush(stdout);
    return unwind();
  }
}

// Ends the script being evaluated, past any catch (and the scripts of child interpreters). The
// cancellation ends with the top-level evaluation (evalText), so that the next one at the prompt
// runs.
void Session::requestUnwind(const std::string& message) {
  Tcl_CancelEval(interp_, Tcl_NewStringObj(message.data(), static_cast<int>(message.size())), nullptr,
                 TCL_CANCEL_UNWIND);
}

int Session::unwind() {
  const char* why = end_ == End::Quit ? "quit" : end_ == End::Signal ? "interrupted" : "simulation aborted";
  requestUnwind(why);
  return fail(why);
}

// At the prompt: ends the command being evaluated, past any catch; the session goes on.
int Session::cancelCommand(const std::string& message) {
  requestUnwind(message);
  return fail(message);
}

int Session::fail(const std::string& message) {
  Tcl_SetObjResult(interp_, Tcl_NewStringObj(message.data(), static_cast<int>(message.size())));
  return TCL_ERROR;
}

// --- simulation commands ---------------------------------------------------------------------------

// Runs the simulation (initialising it and starting the dump first when needed) with the signal
// handlers told that a run goes on. True when a Ctrl-C came during the run.
bool Session::simulate(const std::function<void()>& run) {
  signals_->beginRun();
  try {
    beforeRun();
    run();
  } catch (...) {
    signals_->endRun();
    throw;
  }
  bool interrupted = signals_->endRun();
  afterRun();
  return interrupted;
}

// The result of a run command, after the signals that came during it.
int Session::afterSimulation(bool interrupted) {
  switch (checkSignals(interrupted)) {
    case Next::GoOn:
      return TCL_OK;
    case Next::EndCommand:
      return cancelCommand("interrupted (SIGINT): the run stopped at " + std::to_string(VelkSimulation::now()) +
                           " fs");
    case Next::EndSession:
      break;
  }
  return unwind();
}

void Session::beforeRun() {
  if (!VelkSimulation::isInitialized()) VelkSimulation::initialize();
  startVcd();
}

// The time step at NOW may go on in a later run (run 0, a force now): the dump writes the steps
// before NOW only.
void Session::afterRun() {
  if (vcd_) vcd_->advance(VelkSimulation::now());
}

int Session::cmdRun(int objc, Tcl_Obj* const objv[]) {
  const char* usage = "wrong # args: should be \"run ?-all | <time> ?<unit>??\"";
  const bool all = objc >= 2 && std::strcmp(Tcl_GetString(objv[1]), "-all") == 0;
  if (objc > 3 || (all && objc != 2)) return fail(usage);
  if (all) return afterSimulation(simulate([] { VelkSimulation::runAll(); }));
  long long length = kDefaultRunLength;
  std::string text = "100 ns";
  if (objc > 1) {
    text = Tcl_GetString(objv[1]);
    if (objc == 3) text += std::string(" ") + Tcl_GetString(objv[2]);
    std::string error;
    if (!parseTime(text, length, error)) return fail("run: " + error);
  }
  long long end;
  const long long now = VelkSimulation::now();
  if (!VelkTime::addChecked(now, length, end))
    return fail("run: " + text + " from NOW (" + std::to_string(now) + " fs) lies beyond TIME'HIGH (" +
                std::to_string(VelkTime::High) + " fs); nothing was run");
  return afterSimulation(simulate([end] { VelkSimulation::runUntil(end); }));
}

int Session::cmdNow(int objc, Tcl_Obj* const[]) {
  if (objc != 1) return fail("wrong # args: should be \"now\"");
  Tcl_SetObjResult(interp_, Tcl_NewWideIntObj(VelkSimulation::now()));
  return TCL_OK;
}

int Session::cmdExamine(int objc, Tcl_Obj* const objv[]) {
  if (objc < 2) return fail("wrong # args: should be \"examine <path> ?<path> ...?\"");
  Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
  Tcl_IncrRefCount(list);
  for (int i = 1; i < objc; ++i) {
    const char* path = Tcl_GetString(objv[i]);
    const Velk__s1* s = VelkSimulation::findSignal(path);
    if (!s) {
      Tcl_DecrRefCount(list);
      return fail(std::string("no signal ") + path);
    }
    std::string text = valueText(s);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
  }
  if (objc == 2) {
    Tcl_Obj* only;
    Tcl_ListObjIndex(nullptr, list, 0, &only);
    Tcl_SetObjResult(interp_, only);
  } else {
    Tcl_SetObjResult(interp_, list);
  }
  Tcl_DecrRefCount(list);
  return TCL_OK;
}

int Session::cmdShow(int objc, Tcl_Obj* const objv[]) {
  if (objc > 2) return fail("wrong # args: should be \"show ?<path>?\"");
  const Velk__s6* region = VelkSimulation::root();
  if (objc == 2) {
    const char* path = Tcl_GetString(objv[1]);
    region = VelkSimulation::findRegion(path);  // "/" is the root
    if (!region) return fail(std::string("no region ") + path);
  }
  std::string text;
  if (region) {
    for (const Velk__s6* child : region->children())
      text += std::string(text.empty() ? "" : "\n") + regionText(child);
    for (const Velk__s1* s : region->signals())
      text += std::string(text.empty() ? "" : "\n") + "signal " + s->name() + " : " + typeText(s);
  }
  Tcl_SetObjResult(interp_, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
  return TCL_OK;
}

int Session::cmdForce(int objc, Tcl_Obj* const objv[]) {
  if (objc != 3) return fail("wrong # args: should be \"force <path> <value>\"");
  const char* path = Tcl_GetString(objv[1]);
  Velk__s1* s = VelkSimulation::findSignal(path);
  if (!s) return fail(std::string("no signal ") + path);
  std::vector<char> bytes;
  std::string error;
  if (!parseValue(s, Tcl_GetString(objv[2]), bytes, error)) return fail(error);
  VelkSimulation::force(s, bytes.data());
  return TCL_OK;
}

int Session::cmdNoforce(int objc, Tcl_Obj* const objv[]) {
  if (objc < 2) return fail("wrong # args: should be \"noforce <path> ?<path> ...?\"");
  std::vector<Velk__s1*> signals;
  for (int i = 1; i < objc; ++i) {
    const char* path = Tcl_GetString(objv[i]);
    Velk__s1* s = VelkSimulation::findSignal(path);
    if (!s) return fail(std::string("no signal ") + path);
    signals.push_back(s);
  }
  for (Velk__s1* s : signals) VelkSimulation::release(s);
  return TCL_OK;
}

// --- waveform dump ------------------------------------------------------------------------------------

void Session::startVcd() {
  if (!vcd_ || vcd_->started()) return;
  vcd_->start(root_, VelkSimulation::now());
  VelkVcdWriter* writer = vcd_.get();
  VelkSimulation::setChangeObserver([writer](VelkNet* net) { writer->change(net, VelkSimulation::now()); });
}

void Session::closeVcd() {
  if (!vcd_) return;
  std::unique_ptr<VelkVcdWriter> writer = std::move(vcd_);
  VelkSimulation::setChangeObserver(nullptr);
  writer->start(root_, VelkSimulation::now());  // a dump that never ran still gets its header
  std::string error;
  if (!writer->close(VelkSimulation::now(), error)) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: vcd: %s\n", program_.c_str(), error.c_str());
    vcdFailed_ = true;
  }
}

int Session::cmdVcd(int objc, Tcl_Obj* const objv[]) {
  const char* usage = "wrong # args: should be \"vcd file <name> | vcd add ?-r? <path> ?<path> ...? | vcd flush\"";
  if (objc < 2) return fail(usage);
  std::string sub = Tcl_GetString(objv[1]);
  if (sub == "file") {
    if (objc != 3) return fail("wrong # args: should be \"vcd file <name>\"");
    const std::string name = Tcl_GetString(objv[2]);
    // The open dump ends only once the new file exists, unless the new file is the open one.
    if (vcd_ && vcd_->writesTo(name)) closeVcd();
    auto writer = std::make_unique<VelkVcdWriter>();
    std::string error;
    if (!writer->open(name, error)) return fail("vcd file: " + error);
    closeVcd();
    vcd_ = std::move(writer);
    return TCL_OK;
  }
  if (sub == "add") {
    int first = 2;
    bool recursive = objc > 2 && std::strcmp(Tcl_GetString(objv[2]), "-r") == 0;
    if (recursive) ++first;
    if (first >= objc) return fail("wrong # args: should be \"vcd add ?-r? <path> ?<path> ...?\"");
    if (!vcd_) return fail("vcd add: no dump file; give one with \"vcd file <name>\" first");
    if (vcd_->started())
      return fail("vcd add: the dump of " + vcd_->path() + " has started; add signals before its first run");
    std::vector<const Velk__s1*> signals;
    std::vector<const Velk__s6*> regions;
    for (int i = first; i < objc; ++i) {
      const char* path = Tcl_GetString(objv[i]);
      if (const Velk__s1* s = VelkSimulation::findSignal(path)) signals.push_back(s);
      else if (const Velk__s6* r = VelkSimulation::findRegion(path))  // "/" is the root
        regions.push_back(r);
      else
        return fail(std::string("no signal or region ") + path);
    }
    for (const Velk__s1* s : signals) vcd_->add(s);
    for (const Velk__s6* r : regions) vcd_->addRegion(r, recursive);
    return TCL_OK;
  }
  if (sub == "flush") {
    if (objc != 2) return fail("wrong # args: should be \"vcd flush\"");
    std::string error;
    if (vcd_ && !vcd_->flush(VelkSimulation::now(), error)) {
      vcdFailed_ = true;
      return fail("vcd flush: " + error);
    }
    return TCL_OK;
  }
  return fail("vcd: unknown subcommand \"" + sub + "\": must be file, add or flush");
}

int Session::cmdQuit(int objc, Tcl_Obj* const objv[]) {
  const char* name = Tcl_GetString(objv[0]);
  if (objc > 2) return fail(std::string("wrong # args: should be \"") + name + " ?<code>?\"");
  int code = -1;
  if (objc == 2 && (Tcl_GetIntFromObj(nullptr, objv[1], &code) != TCL_OK || code < 0 || code > 255))
    return fail(std::string(name) + ": the exit code must be an integer from 0 to 255, not \"" +
                Tcl_GetString(objv[1]) + "\"");
  end_ = End::Quit;
  quitCode_ = code;
  return unwind();
}

// --- signals and Tcl's exit ----------------------------------------------------------------------------

// Acts on the signals that came (runInterrupted: a Ctrl-C came during the run just made).
Session::Next Session::checkSignals(bool runInterrupted) {
  if (over()) return Next::EndSession;
  if (int sig = signals_->endRequested()) {
    endBySignal(sig == SIGINT ? "interrupted twice (SIGINT)" : "terminated (SIGTERM)");
    return Next::EndSession;
  }
  const bool interrupted = signals_->takeInterrupt() || runInterrupted;
  if (!interrupted) return Next::GoOn;
  if (!batch_) return Next::EndCommand;
  endBySignal("interrupted (SIGINT)");
  return Next::EndSession;
}

void Session::endBySignal(const char* why) {
  end_ = End::Signal;
  if (atPrompt_) std::fputc('\n', stdout);
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s: the session ends at %lld fs\n", program_.c_str(), why, VelkSimulation::now());
}

// Tcl calls this between commands once a signal marked it: Tcl code that runs (no simulation run)
// is stopped at once.
int Session::onAsync(ClientData data, Tcl_Interp*, int code) {
  Session* self = static_cast<Session*>(data);
  switch (self->checkSignals(false)) {
    case Next::GoOn:
      break;
    case Next::EndCommand:
      self->requestUnwind("interrupted (SIGINT)");
      break;
    case Next::EndSession:
      self->requestUnwind(self->end_ == End::Quit ? "quit" : "interrupted");
      break;
  }
  return code;
}

// Tcl_Exit: the exit command of a child interpreter (or any other caller). It must not return.
void Session::onTclExit(ClientData data) {
  const int code = static_cast<int>(reinterpret_cast<intptr_t>(data));
  if (active_) active_->exitFromTcl(code);
  std::exit(code);
}

void Session::exitFromTcl(int code) {
  if (end_ == End::None) {
    end_ = End::Quit;
    quitCode_ = code & 0xff;  // what the process's exit status would keep of it
  }
  int result = fault_ ? 1 : finish();
  Tcl_SetExitProc(nullptr);
  active_ = nullptr;
  signals_.reset();
  std::exit(result);
}

// --- scripts and the prompt --------------------------------------------------------------------------

void Session::reportScriptError() {
  const char* info = Tcl_GetVar2(interp_, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
  if (!info || !*info) info = Tcl_GetStringResult(interp_);
  std::fflush(stdout);
  std::fprintf(stderr, "%s: error: %s\n", program_.c_str(), info);
}

// Evaluates text at the top level. Through a Tcl_Obj: Tcl_EvalObjEx (unlike Tcl_EvalEx) clears a
// cancellation (requestUnwind) when it returns, so that it never outlives its evaluation.
int Session::evalText(const std::string& text) {
  Tcl_Obj* script = Tcl_NewStringObj(text.data(), static_cast<int>(text.size()));
  Tcl_IncrRefCount(script);
  int result = Tcl_EvalObjEx(interp_, script, TCL_EVAL_GLOBAL);
  Tcl_DecrRefCount(script);
  return result;
}

// Runs one batch script; false when the session ends here (quit, fault, signal or a Tcl error). A
// signal that came while it ran ends the session whether or not Tcl saw it (its mark comes from
// another thread, maybe after Tcl's last look), before a Tcl error it may have caused (the death of
// a child that a Ctrl-C killed, say) counts.
bool Session::evalScript(const Script& script) {
  int result = script.isFile ? Tcl_EvalFile(interp_, script.text.c_str()) : evalText(script.text);
  std::fflush(stdout);
  if (!over()) checkSignals(false);
  if (over()) return false;
  if (result == TCL_OK || result == TCL_RETURN) return true;
  if (result == TCL_BREAK || result == TCL_CONTINUE)
    Tcl_SetObjResult(interp_, Tcl_NewStringObj(result == TCL_BREAK ? "invoked \"break\" outside of a loop"
                                                                   : "invoked \"continue\" outside of a loop",
                                               -1));
  reportScriptError();
  end_ = End::ScriptError;
  return false;
}

// Waits for standard input and appends what it has to into. A read error is reported and ends the
// input (and makes the exit code 1); a closed standard input is an empty one.
Session::Input Session::readSome(std::string& into) {
  for (;;) {
    if (stdinEnded_) return Input::End;
    if (!signals_->waitReadable(STDIN_FILENO)) {
      switch (checkSignals(false)) {
        case Next::GoOn:
          continue;  // another signal
        case Next::EndCommand:
          return Input::Interrupted;
        case Next::EndSession:
          return Input::Stop;
      }
    }
    char buffer[4096];
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, static_cast<size_t>(n));
      return Input::Data;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0 && errno != EBADF) {  // a closed standard input holds no commands
      std::fflush(stdout);
      std::fprintf(stderr, "%s: error reading standard input: %s\n", program_.c_str(), std::strerror(errno));
      inputFailed_ = true;
    }
    stdinEnded_ = true;
  }
}

// A standard input that is not a terminal: read to its end, then run as one script, as a -do file.
void Session::readStandardInput() {
  std::string bytes;
  Input got;
  while ((got = readSome(bytes)) == Input::Data) {
  }
  if (got == Input::Stop || inputFailed_) return;
  evalScript(Script{false, scriptFileText(bytes)});
}

// One line of the terminal (with its "\n"; the last may lack it). Input::Interrupted: Ctrl-C while
// it was typed (what was typed is dropped).
Session::Input Session::readLine(std::string& pending, std::string& line) {
  for (;;) {
    size_t end = pending.find('\n');
    if (end != std::string::npos || (stdinEnded_ && !pending.empty())) {
      size_t n = end == std::string::npos ? pending.size() : end + 1;
      line.assign(pending, 0, n);
      pending.erase(0, n);
      return Input::Data;
    }
    atPrompt_ = true;
    Input got = readSome(pending);
    atPrompt_ = false;
    if (got == Input::Interrupted) pending.clear();
    if (got != Input::Data && !(got == Input::End && !pending.empty())) return got;
  }
}

void Session::interactive() {
  std::string pending, command, line;
  for (;;) {
    std::fputs(command.empty() ? "velk> " : "> ", stdout);
    std::fflush(stdout);
    Input got = readLine(pending, line);
    if (got == Input::Interrupted) {  // the terminal dropped the line; so does the prompt
      command.clear();
      std::fputc('\n', stdout);
      continue;
    }
    if (got != Input::Data) {
      if (got == Input::End) std::fputc('\n', stdout);
      break;
    }
    command += line;
    const std::string script = tclText(command);
    if (!Tcl_CommandComplete(script.c_str())) continue;
    command.clear();
    int result = evalText(script);
    std::fflush(stdout);
    if (over()) break;
    const char* text = Tcl_GetStringResult(interp_);
    if (result == TCL_OK) {
      if (*text) std::printf("%s\n", text);
    } else {
      std::fprintf(stderr, "error: %s\n", text);
    }
  }
}

int Session::exitCode() const {
  switch (end_) {
    case End::Quit:
      if (quitCode_ >= 0) return quitCode_ == 0 && vcdFailed_ ? 1 : quitCode_;
      break;
    case End::Signal:
    case End::ScriptError:
    case End::Fault:
      return 1;
    case End::None:
      break;
  }
  if (vcdFailed_ || inputFailed_) return 1;
  return VelkMessages::failed() || velk::internal::severityStopHappened() ? 1 : 0;
}

// The end of every session, however it ends (the scripts' end, quit, exit in any interpreter, the
// end of input, a signal): a signal that no one acted on yet ends the session with it (at the prompt
// a lone Ctrl-C has no command left to end); then the dump closed with its final time, Tcl's output
// flushed, the summary as the last line, and standard output checked. From then on signals change
// nothing. Returns the exit code (the same one when called again, by an exit in Tcl code that the
// flush of Tcl's output runs).
int Session::finish() {
  if (exitCode_) return *exitCode_;
  if (!over()) checkSignals(false);
  closeVcd();
  exitCode_ = exitCode();
  if (Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT)) Tcl_Flush(out);
  VelkMessages::printSummary();
  if (!outputWritten(program_) && *exitCode_ == 0) exitCode_ = 1;
  signals_->sessionOver();
  return *exitCode_;
}

int Session::run() {
  std::fflush(stdout);  // the elaboration messages come first
  const Options& o = options();
  const bool prompt = o.scripts.empty() && o.stopTime < 0;
  batch_ = !(prompt && isatty(STDIN_FILENO));
  if (o.stopTime >= 0) {
    try {
      const long long stopTime = o.stopTime;
      checkSignals(simulate([stopTime] { VelkSimulation::runUntil(stopTime); }));
    } catch (...) {
      fault_ = std::current_exception();
      end_ = End::Fault;
    }
    std::fflush(stdout);
  }
  for (const Script& s : o.scripts) {
    if (over() || checkSignals(false) != Next::GoOn || !evalScript(s)) break;
  }
  // A Ctrl-C before the prompt's first command (an interrupt of no command) only shows the prompt.
  if (!over() && prompt && checkSignals(false) != Next::EndSession) {
    if (batch_) readStandardInput();
    else interactive();
  }
  if (fault_) return 1;
  return finish();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The kernel's entry points

int VelkKernel::getOptions(int argc, char** argv) {
  Options& o = options();
  o = Options();
  o.parsed = true;
  o.program = baseName(argc > 0 ? argv[0] : nullptr);
  int stopSeverity = 3, exitSeverity = 2;
  uint64_t deltaLimit = kDefaultDeltaLimit;
  std::string vcdFile;
  bool haveVcd = false;

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i] ? argv[i] : "";
    if (arg == "-c" || arg == "-do") {
      if (i + 1 >= argc)
        badCommandLine(o.program, "option " + arg + " needs " + (arg == "-c" ? "a script" : "a file name"));
      o.scripts.push_back(Script{arg == "-do", argv[++i]});
      continue;
    }
    if (arg == "--help") {
      std::signal(SIGPIPE, SIG_IGN);  // a reader that is gone is a write error, as in the session
      std::printf(kUsage, o.program.c_str());
      std::exit(outputWritten(o.program) ? 0 : 1);
    }
    size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : arg.substr(eq + 1);
    const bool known = name == "--stop-time" || name == "--vcd" || name == "--stop-severity" ||
                       name == "--exit-severity" || name == "--delta-limit";
    if (!known) badCommandLine(o.program, "unknown option '" + arg + "'");
    if (eq == std::string::npos || value.empty())
      badCommandLine(o.program, "option " + name + " needs a value: " + name + "=<value>");
    std::string error;
    if (name == "--stop-time") {
      if (!parseTime(value, o.stopTime, error)) badCommandLine(o.program, "--stop-time: " + error);
    } else if (name == "--vcd") {
      vcdFile = value;
      haveVcd = true;
    } else if (name == "--stop-severity" || name == "--exit-severity") {
      int& target = name == "--stop-severity" ? stopSeverity : exitSeverity;
      if (!VelkMessages::parseSeverity(value, target))
        badCommandLine(o.program, name + ": bad level '" + value + "' (note, warning, error or failure)");
    } else {
      if (!parseCount(value, deltaLimit) || deltaLimit == 0)
        badCommandLine(o.program, "--delta-limit: bad count '" + value + "' (a whole number from 1)");
    }
  }
  if (haveVcd) {
    o.vcd = std::make_unique<VelkVcdWriter>();
    std::string error;
    if (!o.vcd->open(vcdFile, error)) badCommandLine(o.program, "--vcd: " + error);
  }
  VelkMessages::setStopSeverity(stopSeverity);
  VelkMessages::setExitSeverity(exitSeverity);
  VelkSimulation::setDeltaLimit(deltaLimit);
  return 0;
}

int VelkKernel::runTcl(VelkConfigDecl* config, Velk__s6* root, const char* rootName, int argc, char** argv) {
  (void)config;  // elaboration is over: the hierarchy below root is all the session needs
  (void)rootName;
  if (!options().parsed) getOptions(argc, argv);
  VelkSimulation::setRoot(root);
  VelkSimulation::endElaboration();

  std::exception_ptr fault;
  int code;
  {
    Session session(root, argc > 0 ? argv[0] : nullptr);
    code = session.run();
    fault = session.fault();
  }  // the interpreter is gone: a model exception can now travel on to main
  std::fflush(stdout);
  if (fault) std::rethrow_exception(fault);
  return code;
}
