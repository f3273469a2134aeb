// Value change dump (IEEE 1364 VCD) writer of the engine.
//
// Contract:
//  - open() creates (truncates) the file; add() and addRegion() select signals; start() writes the
//    header (one $scope per region that holds a selected signal, nested as the hierarchy below the
//    root, one $var per selected signal) and $dumpvars with the current values at time now.
//    Nothing can be added after start().
//  - Signals that share a net (joined by port association) share one identifier.
//  - Dumped types: enumerations whose literals are all among the characters U X 0 1 Z W L H -
//    (std_ulogic, std_logic, BIT) as 1-bit wires (U X W - as x, L as 0, H as 1, Z as z); BOOLEAN as
//    0/1; one-dimensional arrays of either as N-bit wires with their range; INTEGER-kind types of 4
//    bytes as 32-bit integers. Signals of any other type are left out.
//  - change(net, now) takes the net's value at time now (the simulation's change observer calls it
//    after each cycle's updates). Values are written per time step, once, when the step is over:
//    when a change comes at a later time, when advance() or flush() is told of a later NOW (the run
//    that ended there cannot add cycles to an earlier time), or at close(). Then each net changed in
//    that step whose value differs from its last dumped value is written (its value at the end of
//    the step), after one "#<time>" line. A step may span several runs (run 0, a force at the stop
//    time of the last run): it is still written once. Times never decrease. A value changed and
//    changed back within one time step writes nothing.
//  - close(now) writes the last time step and a final "#<now>" when now lies after the last
//    timestamp.
//  - Cost: change() is a hash look-up and, for a dumped net, formatting into its identifier's buffer
//    (sized at start()) and at most one push onto a reserved list. Nothing is allocated per event.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Velk__s1;
class Velk__s6;
class VelkNet;

class VelkVcdWriter {
 public:
  // date: the text of the $date section (empty: the current local date and time).
  explicit VelkVcdWriter(std::string date = std::string());
  ~VelkVcdWriter();  // closes the file without a final timestamp if close() was not called
  VelkVcdWriter(const VelkVcdWriter&) = delete;
  VelkVcdWriter& operator=(const VelkVcdWriter&) = delete;

  // Creates the file. False, with the reason in error, when it cannot be created.
  bool open(const std::string& path, std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  bool started() const { return started_; }
  const std::string& path() const { return path_; }
  // True when path names the file this writer has open (the same file, by device and inode).
  bool writesTo(const std::string& path) const;

  // Selects a signal, or the signals of a region (and with recursive those of every region below).
  void add(const Velk__s1* signal);
  void addRegion(const Velk__s6* region, bool recursive);

  // Writes the header and the initial values. root's children are the top scopes.
  void start(const Velk__s6* root, long long now);
  // A net changed at time now (ignored before start() and for nets not dumped).
  void change(const VelkNet* net, long long now);
  // The simulation is at time now: a time step before now is over and is written.
  void advance(long long now);
  // advance(now), then flushes the file. False, with the reason, on a write error.
  bool flush(long long now, std::string& error);
  // Writes the last time step and the final timestamp, and closes the file. False on a write error.
  bool close(long long now, std::string& error);

 private:
  enum class Encoding { Scalar, Vector, Integer };
  struct Code {
    const VelkNet* net;
    Encoding encoding;
    std::string map;  // enumeration position -> VCD character (Scalar, Vector)
    std::string id;
    int width;
    std::vector<char> text, last;  // formatted value: the new one and the last dumped one
    size_t textLength = 0, lastLength = 0;
    bool pending = false;
  };

  bool writeScope(const Velk__s6* region);
  void writeVar(const Velk__s1* signal);
  void format(Code& code);
  void emit(Code& code);
  void writeStep();
  void stamp(long long time);
  bool finish(bool ok, std::string& error);

  std::string date_;
  std::string path_;
  std::string writeError_;
  FILE* file_ = nullptr;
  bool started_ = false;
  std::string header_;
  std::unordered_set<const Velk__s1*> selected_;
  std::vector<Code> codes_;
  std::unordered_map<const VelkNet*, size_t> byNet_;
  std::vector<size_t> pending_;  // the nets changed in the open time step
  long long pendingTime_ = 0;    // the open time step
  long long lastStamp_ = -1;
};
