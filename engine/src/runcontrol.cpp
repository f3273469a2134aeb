// Run control: the command line options, the Tcl command interpreter with the simulator's commands,
// and the waveform dump driven from both.
//
// Contract (the user documentation is docs/run-control.md):
//  - getOptions parses and applies the options and keeps them for runTcl; a bad command line is
//    reported on stderr and ends the program with exit code 2 (--help: usage on stdout, exit 0).
//  - runTcl ends elaboration, runs the session (the --stop-time run, then the -c / -do scripts in
//    command-line order; with neither, the commands of standard input, interactively on a terminal),
//    closes the dump, prints the message summary and returns the exit code:
//      0  no message at or above the exit severity and no run stopped by a report at or above the
//         stop severity;
//      1  otherwise, or when a batch script failed with a Tcl error, or the dump could not be written;
//      n  the code given to quit / exit.
//  - An exception raised by the model inside a command never crosses Tcl's C frames: the command keeps
//    it and unwinds the interpreter, and runTcl rethrows it once the interpreter is deleted.
#include <tcl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The bytes of a value for force, or false with the reason.
bool parseValue(Tcl_Interp* interp, const Velk__s1* s, Tcl_Obj* obj, std::vector<char>& bytes,
                std::string& error) {
  const VelkType* type = s->type();
  const std::string text = Tcl_GetString(obj);
  const std::string typeName = type && *type->declName() ? type->declName() : "this type";
  bytes.assign(static_cast<size_t>(s->byteSize() > 0 ? s->byteSize() : 0), 0);
  error = "bad value \"" + text + "\" for " + s->path() + " of type " + typeName;
  if (const auto* e = dynamic_cast<const VelkEnumType*>(type)) {
    int pos = literalPosition(e, text);
    if (pos < 0 || bytes.size() != 1) return false;
    bytes[0] = static_cast<char>(pos);
    return true;
  }
  if (const auto* i = dynamic_cast<const VelkIntegerType*>(type)) {
    Tcl_WideInt v;
    if (bytes.size() != 4 || Tcl_GetWideIntFromObj(interp, obj, &v) != TCL_OK || v < i->low() || v > i->high())
      return false;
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

// ---------------------------------------------------------------------------------------------------
// The session: one interpreter and its state

class Session {
 public:
  Session(Velk__s6* root, const char* argv0);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int run();
  std::exception_ptr fault() const { return fault_; }

 private:
  using Handler = int (Session::*)(int objc, Tcl_Obj* const objv[]);
  struct Binding {
    Session* session;
    Handler handler;
  };
  void setUp();
  static int dispatch(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]);
  int guarded(Handler handler, int objc, Tcl_Obj* const objv[]);
  int unwind();
  int fail(const std::string& message);
  bool over() const { return quit_ || fault_; }

  int cmdRun(int objc, Tcl_Obj* const objv[]);
  int cmdNow(int objc, Tcl_Obj* const objv[]);
  int cmdExamine(int objc, Tcl_Obj* const objv[]);
  int cmdShow(int objc, Tcl_Obj* const objv[]);
  int cmdForce(int objc, Tcl_Obj* const objv[]);
  int cmdNoforce(int objc, Tcl_Obj* const objv[]);
  int cmdVcd(int objc, Tcl_Obj* const objv[]);
  int cmdQuit(int objc, Tcl_Obj* const objv[]);

  void beforeRun();
  void afterRun();
  void startVcd();
  void closeVcd();
  bool evalScript(const Script& script);
  void readStandardInput();
  void interactive();
  void reportScriptError();
  int exitCode() const;

  Velk__s6* root_;
  std::string program_;
  Tcl_Interp* interp_ = nullptr;
  std::vector<Binding> bindings_;
  std::unique_ptr<VelkVcdWriter> vcd_;
  std::exception_ptr fault_;
  bool quit_ = false;
  int quitCode_ = -1;  // -1: the computed code
  bool scriptFailed_ = false;
  bool vcdFailed_ = false;
};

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
}

Session::~Session() {
  try {
    closeVcd();
  } catch (...) {
  }
  VelkSimulation::setChangeObserver(nullptr);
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
    std::fflush(stdout);
    return unwind();
  }
}

// Ends the script being evaluated, past any catch.
int Session::unwind() {
  Tcl_CancelEval(interp_, Tcl_NewStringObj(quit_ ? "quit" : "simulation aborted", -1), nullptr, TCL_CANCEL_UNWIND);
  Tcl_SetObjResult(interp_, Tcl_NewStringObj(quit_ ? "quit" : "simulation aborted", -1));
  return TCL_ERROR;
}

int Session::fail(const std::string& message) {
  Tcl_SetObjResult(interp_, Tcl_NewStringObj(message.data(), static_cast<int>(message.size())));
  return TCL_ERROR;
}

// --- simulation commands ---------------------------------------------------------------------------

void Session::beforeRun() {
  if (!VelkSimulation::isInitialized()) VelkSimulation::initialize();
  startVcd();
}

void Session::afterRun() {
  if (vcd_) vcd_->writePending();
}

int Session::cmdRun(int objc, Tcl_Obj* const objv[]) {
  const char* usage = "wrong # args: should be \"run ?-all | <time> ?<unit>??\"";
  if (objc > 3) return fail(usage);
  if (objc == 2 && std::strcmp(Tcl_GetString(objv[1]), "-all") == 0) {
    beforeRun();
    VelkSimulation::runAll();
    afterRun();
    return TCL_OK;
  }
  long long length = kDefaultRunLength;
  if (objc > 1) {
    std::string text = Tcl_GetString(objv[1]);
    if (objc == 3) text += std::string(" ") + Tcl_GetString(objv[2]);
    std::string error;
    if (!parseTime(text, length, error)) return fail("run: " + error);
  }
  beforeRun();
  VelkSimulation::runFor(length);
  afterRun();
  return TCL_OK;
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
    for (const Velk__s6* child : region->children()) {
      std::string unit = child->getEntyName();
      if (*child->getArchName()) unit += std::string("(") + child->getArchName() + ")";
      text += std::string(text.empty() ? "" : "\n") + "region " + child->instanceName() + " (" + unit + ")";
    }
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
  if (!parseValue(interp_, s, objv[2], bytes, error)) return fail(error);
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
    closeVcd();
    auto writer = std::make_unique<VelkVcdWriter>();
    std::string error;
    if (!writer->open(Tcl_GetString(objv[2]), error)) return fail("vcd file: " + error);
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
    if (vcd_ && !vcd_->flush(error)) {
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
  quit_ = true;
  quitCode_ = code;
  return unwind();
}

// --- scripts and the prompt --------------------------------------------------------------------------

void Session::reportScriptError() {
  const char* info = Tcl_GetVar2(interp_, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
  if (!info || !*info) info = Tcl_GetStringResult(interp_);
  std::fflush(stdout);
  std::fprintf(stderr, "%s: error: %s\n", program_.c_str(), info);
}

// Runs one batch script; false when the session ends here (quit, fault or a Tcl error).
bool Session::evalScript(const Script& script) {
  int result = script.isFile ? Tcl_EvalFile(interp_, script.text.c_str())
                             : Tcl_EvalEx(interp_, script.text.c_str(), -1, TCL_EVAL_GLOBAL);
  std::fflush(stdout);
  if (over()) return false;
  if (result == TCL_OK || result == TCL_RETURN) return true;
  if (result == TCL_BREAK || result == TCL_CONTINUE)
    Tcl_SetObjResult(interp_, Tcl_NewStringObj(result == TCL_BREAK ? "invoked \"break\" outside of a loop"
                                                                   : "invoked \"continue\" outside of a loop",
                                               -1));
  reportScriptError();
  scriptFailed_ = true;
  return false;
}

void Session::readStandardInput() {
  Script script{false, std::string()};
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) script.text.append(buffer, n);
  evalScript(script);
}

void Session::interactive() {
  struct Line {
    char* data = nullptr;
    size_t capacity = 0;
    ~Line() { std::free(data); }
  } line;
  std::string command;
  for (;;) {
    std::fputs(command.empty() ? "velk> " : "> ", stdout);
    std::fflush(stdout);
    ssize_t n = getline(&line.data, &line.capacity, stdin);
    if (n < 0) {
      std::fputc('\n', stdout);
      break;
    }
    command.append(line.data, static_cast<size_t>(n));
    if (!Tcl_CommandComplete(command.c_str())) continue;
    int result = Tcl_EvalEx(interp_, command.c_str(), -1, TCL_EVAL_GLOBAL);
    command.clear();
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
  if (quitCode_ >= 0) return quitCode_;
  if (scriptFailed_ || vcdFailed_) return 1;
  return VelkMessages::failed() || velk::internal::severityStopHappened() ? 1 : 0;
}

int Session::run() {
  std::fflush(stdout);  // the elaboration messages come first
  const Options& o = options();
  if (o.stopTime >= 0) {
    try {
      beforeRun();
      VelkSimulation::runUntil(o.stopTime);
      afterRun();
    } catch (...) {
      fault_ = std::current_exception();
    }
    std::fflush(stdout);
  }
  bool go = !fault_;
  for (const Script& s : o.scripts) {
    if (!go) break;
    go = evalScript(s);
  }
  if (go && o.scripts.empty() && o.stopTime < 0) {
    if (isatty(STDIN_FILENO)) interactive();
    else readStandardInput();
  }
  if (fault_) return 1;
  closeVcd();
  int code = exitCode();
  if (vcdFailed_ && code == 0) code = 1;
  return code;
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
      std::printf(kUsage, o.program.c_str());
      std::fflush(stdout);
      std::exit(0);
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
  VelkMessages::printSummary();
  std::fflush(VelkMessages::output());
  std::fflush(stdout);
  return code;
}
