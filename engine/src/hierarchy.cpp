// Design hierarchy: regions, elaboration through the configuration, port association, path lookup;
// and the kernel and design singletons.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

#include "interrupts.h"
#include "sim_internal.h"
#include "sim_state.h"
#include "velk/velk.h"

using namespace velk::detail;
using velk::internal::reportError;

VelkKernel* globalKernel = nullptr;
VelkDesign* globalDesign = nullptr;

namespace {

void ignoreLine(int, const char*) {}

bool sameLabel(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A standard descriptor (0 to 2) that the program was started without would go to the next file
// opened (the VCD file, say), and what is written to standard output or standard error would land in
// that file. Each closed one gets /dev/null, read-only: reading it gives end of input, and writing to
// it still fails, as it would have on the closed descriptor, so that the failure is still reported.
void openClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // The lowest free descriptor, so fd itself: the ones below it are open.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDONLY);
  }
}

}  // namespace

VelkKernel::VelkKernel() : lineHook(&ignoreLine) {}
VelkKernel::~VelkKernel() = default;

void VelkDesign::initDesign() {
  openClosedStandardDescriptors();  // before any file is opened
  blockSessionSignals();  // a Ctrl-C or SIGTERM from here on waits for the session, which takes it
  if (!globalKernel) globalKernel = new VelkKernel;  // the singletons live until the process ends
  if (!globalDesign) globalDesign = new VelkDesign;
}

// ---------------------------------------------------------------------------------------------------
// Regions

VelkRegion::~VelkRegion() = default;
void VelkRegion::addVar(Velk__s4* variable) { variables_.push_back(variable); }

Velk__s6::Velk__s6(bool flag, const char* instanceName, const char* unitName, const char* archName,
                   const char* location, int blockKind, int tag)
    : VelkRegion(instanceName),
      unitName_(unitName ? unitName : ""),
      archName_(archName ? archName : ""),
      location_(location ? location : ""),
      blockKind_(blockKind),
      tag_(tag),
      flag_(flag) {}

Velk__s6::~Velk__s6() {
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  for (Velk__s6* child : children_) child->parent_ = nullptr;
}

void Velk__s6::addVariable(Velk__s4* variable) { addVar(variable); }
void Velk__s6::disable() {}
void Velk__s6::setStrength0(int) {}
void Velk__s6::setStrength1(int) {}
void Velk__s6::setRiseDelay(int) {}
void Velk__s6::setRiseDelay(Velk__s4*) {}
void Velk__s6::setRiseDelay(Velk__s6*, int (Velk__s6::*)()) {}
void Velk__s6::setFallDelay(int) {}
void Velk__s6::setFallDelay(Velk__s4*) {}
void Velk__s6::setFallDelay(Velk__s6*, int (Velk__s6::*)()) {}
void Velk__s6::moduleInstantiate() {}
void Velk__s6::paramAssign() {}
void Velk__s6::setDefparam() {}
void Velk__s6::paramValue() {}
void Velk__s6::genModuleInstantiate() {}
void Velk__s6::genParamAssign() {}
void Velk__s6::genSetDefparam() {}
void Velk__s6::genParamValue() {}
void Velk__s6::archImplement(VelkConfigDecl*) {}
void Velk__s6::archImplement() {}
void Velk__s6::connectSigs() {}

void Velk__s6::addChild(Velk__s6* child) {
  if (!child || child->parent_ == this) return;
  child->parent_ = this;
  children_.push_back(child);
}

void Velk__s6::addBlock(Velk__s6* block) { addChild(block); }

void Velk__s6::connectSig(const char* formal, Velk__s1* actual, const VelkConstraints* bounds) {
  std::string name = formal ? formal : "";
  Velk__s1* port = nullptr;
  for (Velk__s1* s : signals_) {
    if (sameLabel(s->name(), name)) {
      port = s;
      break;
    }
  }
  if (!port) {
    reportError("no port " + name + " in instance " + path() + " (" + unitName_ + ")");
    return;
  }
  if (!actual) {
    reportError("port " + name + " of instance " + path() + " is associated with no signal");
    return;
  }
  if (bounds) {
    reportError("port " + name + " of instance " + path() +
                     ": association with part of a signal is not supported; the port stays unbound");
    return;
  }
  mergeNets(netOf(port), netOf(actual), port->path().c_str());
}

std::string Velk__s6::path() const {
  if (!parent_ || this == VelkSimulation::root()) return std::string();
  return parent_->path() + "/" + declName();
}

// ---------------------------------------------------------------------------------------------------
// Configuration

VelkConfigDecl::VelkConfigDecl(const char* name) : name_(name ? name : "") {}
VelkConfigDecl::~VelkConfigDecl() = default;

Velk__s6* VelkConfigDecl::instantiateList(Velk__s6* parent, const char* label, const char* entityName,
                                          VelkFactoryFn factory, int count, const char* const* values, int given) {
  // A count above the values given keeps its value: the factory reads the generics without a value
  // as omitted (null) from a list long enough for the count, and reports a count above the cell's
  // own generics by its own rule. Only the values given are read.
  std::vector<const char*> padded;
  if (count > given) {
    padded.assign(2 * static_cast<size_t>(count) + 1, nullptr);
    if (values && given > 0) std::copy(values, values + given, padded.begin());
    values = padded.data();
  }
  if (!factory) {
    throw VelkError(VelkString((std::string("no factory for instance ") + (label ? label : "?") + " of " +
                                (entityName ? entityName : "?"))
                                   .c_str()));
  }
  Velk__s6* child = factory(parent, label, count, values);
  if (!child) {
    throw VelkError(VelkString((std::string("the factory of instance ") + (label ? label : "?") + " returned nothing")
                                   .c_str()));
  }
  if (parent) parent->addChild(child);
  child->archImplement(this);
  return child;
}

void VelkConfigDecl::connectList(Velk__s6* parent, Velk__s6* child, VelkPortMapFn portMap, int count,
                                 const std::vector<VelkPortAssoc>& pairs) {
  if (count > static_cast<int>(pairs.size())) {
    reportError("port map of instance " + (child ? child->path() : std::string("?")) + ": association count " +
                     std::to_string(count) + " but " + std::to_string(pairs.size()) +
                     " pairs given; the count is cut down to " + std::to_string(pairs.size()));
    count = static_cast<int>(pairs.size());
  }
  if (portMap) portMap(parent, child, count, pairs.data());
}

void VelkConfigDecl::enterBlock(const char* name) { blocks_.emplace_back(name ? name : ""); }

void VelkConfigDecl::exitBlock(const char* name) {
  if (!blocks_.empty() && blocks_.back() == (name ? name : "")) blocks_.pop_back();
}

// ---------------------------------------------------------------------------------------------------
// Path lookup

namespace {

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

Velk__s6* childNamed(Velk__s6* region, const std::string& label) {
  for (Velk__s6* c : region->children())
    if (sameLabel(c->declName(), label)) return c;
  return nullptr;
}

}  // namespace

Velk__s6* VelkSimulation::findRegion(const std::string& path) {
  Velk__s6* region = root();
  if (!region) return nullptr;
  for (const std::string& part : splitPath(path)) {
    region = childNamed(region, part);
    if (!region) return nullptr;
  }
  return region;
}

Velk__s1* VelkSimulation::findSignal(const std::string& path) {
  std::vector<std::string> parts = splitPath(path);
  if (parts.empty() || !root()) return nullptr;
  Velk__s6* region = root();
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    region = childNamed(region, parts[i]);
    if (!region) return nullptr;
  }
  for (Velk__s1* s : region->signals())
    if (sameLabel(s->name(), parts.back())) return s;
  return nullptr;
}
