// Value change dump writer: header, initial values, per-time-step value changes, final timestamp.
#include "vcd.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "velk/velk.h"

namespace {

// Identifier number n in printable ASCII 33..126, least significant digit first.
std::string identifier(size_t n) {
  // The do-while gives even n = 0 one character (code 33); n = 94 gives code 33 then code 34, so
  // identifiers grow by one character every factor of 94.
  std::string id;
  do {
    id += static_cast<char>(33 + n % 94);
    n /= 94;
  } while (n > 0);
  return id;
}

// A name as a VCD token: never empty, no blank, colon or non-printable character.
std::string tokenName(const char* name) {
  // A null name is treated like an empty one and becomes "_".
  std::string s = name ? name : "";
  for (char& c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    // Comparing the unsigned byte catches space, control bytes and every byte of 127 or more; "a
    // b:c" becomes "a_b_c".
    if (u <= 32 || u >= 127 || c == ':') c = '_';
  }
  return s.empty() ? std::string("_") : s;
}

// BOOLEAN is recognised by exactly two literals, "false" at position 0 and "true" at position 1,
// in any letter case.
bool isBoolean(const VelkEnumType* e) {
  return e->literalCount() == 2 && VelkUtils::strcasecmp(e->literal(0).c_str(), "false") == 0 &&
         VelkUtils::strcasecmp(e->literal(1).c_str(), "true") == 0;
}

// VCD character of each position of an enumeration dumped as logic; "" when it is not dumped so.
std::string logicMap(const VelkType* type) {
  // The result is indexed by enumeration position, which is the byte format() reads from the net.
  const auto* e = dynamic_cast<const VelkEnumType*>(type);
  if (!e) return {};
  if (isBoolean(e)) return "01";
  if (!e->isCharacterType()) return {};
  std::string map;
  for (int pos = 0; pos < e->literalCount(); ++pos) {
    const std::string& lit = e->literal(pos);  // "'c'"
    // A character literal is stored with its quotes, three characters; any other literal rules out
    // the whole type.
    if (lit.size() != 3) return {};
    switch (lit[1]) {
      case '0': case 'L': map += '0'; break;
      case '1': case 'H': map += '1'; break;
      case 'Z': map += 'z'; break;
      case 'U': case 'X': case 'W': case '-': map += 'x'; break;
      // One unsupported character drops the whole type, so a partial map is never used.
      default: return {};
    }
  }
  return map;
}

std::string currentDate() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  char text[64] = "";
  // If localtime_r fails the date stays empty.
  if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

// An empty date is replaced by the time of construction, not of start().
VelkVcdWriter::VelkVcdWriter(std::string date) : date_(date.empty() ? currentDate() : std::move(date)) {}

VelkVcdWriter::~VelkVcdWriter() {
  if (file_) std::fclose(file_);
}

bool VelkVcdWriter::open(const std::string& path, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  // The old file is closed only once the new one exists, so a failed open() keeps the current
  // file.
  if (file_) std::fclose(file_);
  file_ = f;
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  path_ = path;
  return true;
}

bool VelkVcdWriter::writesTo(const std::string& path) const {
  // Comparing device and inode matches any spelling of the path, links included; false when no
  // file is open or either stat fails.
  struct stat open {}, named {};
  return file_ && fstat(fileno(file_), &open) == 0 && stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void VelkVcdWriter::add(const Velk__s1* signal) {
  // Selections after start() are ignored; the set drops duplicates.
  if (signal && !started_) selected_.insert(signal);
}

void VelkVcdWriter::addRegion(const Velk__s6* region, bool recursive) {
  if (!region || started_) return;
  for (const Velk__s1* s : region->signals()) selected_.insert(s);
  if (recursive)
    for (const Velk__s6* child : region->children()) addRegion(child, true);
}

void VelkVcdWriter::start(const Velk__s6* root, long long now) {
  // start() runs once and needs an open file.
  if (!file_ || started_) return;
  started_ = true;
  header_ = "$date\n   " + date_ + "\n$end\n$version\n   velkengine\n$end\n$timescale 1 fs $end\n";
  if (root)
    for (const Velk__s6* top : root->children()) writeScope(top);
  header_ += "$enddefinitions $end\n";
  std::fwrite(header_.data(), 1, header_.size(), file_);
  // Swapping with an empty string releases the header's memory, which is no longer needed.
  std::string().swap(header_);
  selected_.clear();

  // Each code is queued at most once per step (its pending flag), so this reserve keeps change()
  // from allocating.
  pending_.reserve(codes_.size());
  pendingTime_ = now;
  // lastStamp_ starts at -1, so any non-negative now is stamped before $dumpvars.
  stamp(now);
  std::fputs("$dumpvars\n", file_);
  for (Code& c : codes_) {
    format(c);
    std::fwrite(c.text.data(), 1, c.textLength, file_);
    // The written value becomes the last dumped one that emit() compares against.
    std::swap(c.text, c.last);
    std::swap(c.textLength, c.lastLength);
  }
  std::fputs("$end\n", file_);
}

// Appends the scope of region when it or a region below it holds a selected signal.
bool VelkVcdWriter::writeScope(const Velk__s6* region) {
  // mark lets the $scope line be dropped again when nothing below the region is dumped.
  size_t mark = header_.size();
  header_ += "$scope module " + tokenName(region->instanceName()) + " $end\n";
  size_t vars = header_.size();
  for (const Velk__s1* s : region->signals())
    if (selected_.count(s)) writeVar(s);
  bool any = header_.size() != vars;
  // The call comes first so || cannot skip it: every child writes its scope whatever any already
  // holds.
  for (const Velk__s6* child : region->children()) any = writeScope(child) || any;
  if (!any) {
    // Children that held nothing have already cut themselves out, so only this region's $scope
    // line is left to remove.
    header_.resize(mark);
    return false;
  }
  header_ += "$upscope $end\n";
  return true;
}

void VelkVcdWriter::writeVar(const Velk__s1* signal) {
  const VelkNet* net = signal->net();
  if (!net || !net->value) return;
  auto found = byNet_.find(net);
  size_t index;
  // A second signal on the same net reuses the code: another $var line with the same identifier.
  if (found != byNet_.end()) {
    index = found->second;
  } else {
    // The identifier is numbered by codes_.size(), so each new net gets the next one; a type
    // rejected below creates no code and uses no number.
    Code c{net, Encoding::Scalar, logicMap(signal->type()), identifier(codes_.size()), 1, {}, {}};
    const auto* array = dynamic_cast<const VelkBaseArrayType*>(signal->type());
    if (!c.map.empty()) {
      // A scalar must be one element of one byte, since format() reads v[0] as the position.
      if (net->elementCount != 1 || net->byteSize != 1) return;
    } else if (array) {
      int dims = array->dimensions() ? array->dimensions() : array->baseArray()->dimensions();
      c.map = logicMap(array->elementType());
      // One byte per element is required because format() reads v[i] as the position of element i.
      if (c.map.empty() || dims != 1 || net->elementCount < 1 || net->byteSize != net->elementCount) return;
      c.encoding = Encoding::Vector;
      c.width = net->elementCount;
    } else if (signal->type() && signal->type()->kind() == VelkTypeKind::Integer && net->byteSize == 4) {
      c.encoding = Encoding::Integer;
      c.width = 32;
    } else {
      return;  // a type the dump leaves out
    }
    // Width plus identifier plus 3 for 'b', ' ' and '\n' covers every encoding: an 8-bit vector
    // with a one-character identifier needs 12 bytes, an integer at most 32 + id + 3.
    size_t capacity = static_cast<size_t>(c.width) + c.id.size() + 3;
    c.text.resize(capacity);
    c.last.resize(capacity);
    index = codes_.size();
    codes_.push_back(std::move(c));
    byNet_.emplace(net, index);
  }
  const Code& c = codes_[index];
  header_ += "$var ";
  header_ += c.encoding == Encoding::Integer ? "integer " : "wire ";
  header_ += std::to_string(c.width) + " " + c.id + " " + tokenName(signal->name());
  if (c.encoding == Encoding::Vector) {
    const VelkConstraints* b = signal->bounds();
    int left = b->left, right = b->right;
    // When the declared bounds disagree with the net's element count, the range falls back to
    // [width-1:0], e.g. [7:0] for 8 elements.
    if (b->length() != c.width) left = c.width - 1, right = 0;
    header_ += " [" + std::to_string(left) + ":" + std::to_string(right) + "]";
  }
  header_ += " $end\n";
}

void VelkVcdWriter::format(Code& c) {
  const unsigned char* v = reinterpret_cast<const unsigned char*>(c.net->value);
  char* out = c.text.data();
  size_t n = 0;
  // A byte beyond the map, which no valid position gives, prints as x.
  auto bit = [&c](unsigned char pos) { return pos < c.map.size() ? c.map[pos] : 'x'; };
  switch (c.encoding) {
    case Encoding::Scalar:
      out[n++] = bit(v[0]);
      break;
    case Encoding::Vector:
      out[n++] = 'b';
      for (int i = 0; i < c.width; ++i) out[n++] = bit(v[i]);
      out[n++] = ' ';
      break;
    case Encoding::Integer: {
      uint32_t x;
      std::memcpy(&x, v, sizeof x);
      out[n++] = 'b';
      int top = 31;
      while (top > 0 && !(x >> top & 1u)) --top;  // no leading zeros: VCD extends with 0
      for (int i = top; i >= 0; --i) out[n++] = (x >> i & 1u) ? '1' : '0';
      out[n++] = ' ';
      break;
    }
  }
  std::memcpy(out + n, c.id.data(), c.id.size());
  n += c.id.size();
  out[n++] = '\n';
  c.textLength = n;
}

void VelkVcdWriter::stamp(long long time) {
  // Several values of one step share one #time line, and a time is never written twice or
  // backwards.
  if (time <= lastStamp_) return;
  std::fprintf(file_, "#%lld\n", time);
  lastStamp_ = time;
}

void VelkVcdWriter::emit(Code& c) {
  // A value equal to the last dumped one writes nothing, not even the timestamp.
  if (c.textLength == c.lastLength && std::memcmp(c.text.data(), c.last.data(), c.textLength) == 0) return;
  stamp(pendingTime_);
  std::fwrite(c.text.data(), 1, c.textLength, file_);
  std::swap(c.text, c.last);
  std::swap(c.textLength, c.lastLength);
}

void VelkVcdWriter::change(const VelkNet* net, long long now) {
  if (!started_ || !file_) return;
  advance(now);
  auto found = byNet_.find(net);
  // advance() has already run, so even a change to an undumped net closes an earlier step.
  if (found == byNet_.end()) return;
  Code& c = codes_[found->second];
  // The pending flag keeps each code listed once per step however often its net changes.
  format(c);  // the value now: a later time step may change it again before it is written
  if (c.pending) return;
  c.pending = true;
  pending_.push_back(found->second);
}

void VelkVcdWriter::advance(long long now) {
  // A now equal to the open step keeps collecting into it.
  if (!started_ || !file_ || now <= pendingTime_) return;
  writeStep();
  pendingTime_ = now;
}

// Writes the open time step (its changes, at their last value) and empties it.
void VelkVcdWriter::writeStep() {
  for (size_t index : pending_) {
    Code& c = codes_[index];
    // The flag is cleared before emit() so a change in the next step queues the code again.
    c.pending = false;
    emit(c);
  }
  pending_.clear();
}

// The first write error is the one reported, however often it is asked for.
bool VelkVcdWriter::finish(bool ok, std::string& error) {
  // errno is cleared before each checked call so a stale value is not reported; when still zero
  // the message uses EIO.
  if (!ok && writeError_.empty()) writeError_ = "error writing " + path_ + ": " + std::strerror(errno ? errno : EIO);
  if (!ok) error = writeError_;
  return ok;
}

bool VelkVcdWriter::flush(long long now, std::string& error) {
  if (!file_) return true;
  advance(now);
  errno = 0;
  // ferror also catches failures of earlier buffered fwrite calls that fflush alone would not
  // return.
  return finish(std::fflush(file_) == 0 && !std::ferror(file_), error);
}

bool VelkVcdWriter::close(long long now, std::string& error) {
  if (!file_) return true;
  if (started_) {
    writeStep();
    // stamp() adds the final #now only when now lies after the last timestamp.
    stamp(now);
  }
  errno = 0;
  bool ok = !std::ferror(file_);
  // The file is closed even after an earlier error, and file_ is cleared so the destructor does
  // not close it again.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  return finish(ok, error);
}
