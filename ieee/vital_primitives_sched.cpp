// VITAL_Primitives schedule records: edges and levels of inputs, current output values, the
// updates of a SchedType from an input edge (BufPath, InvPath, BufEnab, InvEnab), the output delay
// taken from a schedule (GetSchedDelay), and the schedule algebra that combines the inputs'
// schedules like the primitive combines their values.
//
// A SchedType holds absolute times: inp0, inp1, InpX when the output would change after the input
// went to '0', '1' or another value, Glch0 and Glch1 the glitch times that go with them. Minimum,
// Maximum and GlitchMinTime are the body's (NOW is constant during one call, so the operators are
// pure functions of their arguments and of NOW). Array arguments are read by position through
// RecordRun: a position outside an argument is reported with its index against the argument's
// bounds and reads as an all-zero record. Results go straight into transient memory: no call takes
// heap memory.
#include <cstring>

#include "ieee/vital_primitives.h"
#include "ieee/vital_primitives_impl.h"

using namespace vital_primitives_impl;

namespace {

constexpr SchedRec kZeroSched{0, 0, 0, 0, 0};

}  // namespace

// ==== To_UX01Z, GetEdge, ToEdge, CurValue, VitalSame ====

char Ieee_vital_primitives::FGJ(char s) { return lookup(cvt_to_ux01z, u8(s), sX); }

char Ieee_vital_primitives::FGU(Velk__s1* s, int sElem, int sOffset) {
  // 'EVENT and 'LAST_VALUE of the element itself (its own event flag, and its byte of the last
  // value at its offset), not the whole signal's 'EVENT and the last value's first byte: an element
  // of a composite signal so gives its own edge, and for a scalar signal, the one element, the two
  // readings are the same.
  const char current = s->value()[sOffset];
  if (s->__f2(sElem)) return lookup2(logictoedge, s->__f3()[sOffset], current, eX);
  return lookup(logictolevel, u8(current), eX);
}

void Ieee_vital_primitives::FHf(Velk__s7* process, Velk__s1* s, int, int sOffset, const VelkConstraints* sB,
                                char* LastS, const VelkConstraints* LastSB, char* Edge,
                                const VelkConstraints* EdgeB) {
  const int length = sB->length();
  if (length != LastSB->length() || length != EdgeB->length()) {
    const Text routine = text("GetEdge"), info = text("s, LastS, Edge");
    Fqh(process, routine.bytes, routine.bounds, errvctlng, info.bytes, info.bounds);
  }
  const char* value = s->value() + sOffset;
  for (int n = 1; n <= length; ++n) {
    const bool inEdge = VelkBaseArrayType::checkRangeOfIndexOp(1, EdgeB->length(), Velk::To, n);
    const bool inLast = VelkBaseArrayType::checkRangeOfIndexOp(1, LastSB->length(), Velk::To, n);
    if (!inEdge || !inLast) continue;
    Edge[n - 1] = lookup2(logictoedge, LastS[n - 1], value[n - 1], eX);
    LastS[n - 1] = value[n - 1];
  }
}

char Ieee_vital_primitives::FIk(char Value) { return lookup(logictolevel, u8(Value), eX); }

namespace {

char curValue(const char* g) {
  using G = Ieee_vital_primitives::GlitchData;
  if (now() >= loadTime(g + G::SchedTime)) return g[G::SchedValue];
  if (now() >= loadTime(g + G::GlitchTime)) return sX;
  return g[G::CurrentValue];
}

}  // namespace

char Ieee_vital_primitives::FIw(const char* GlitchData) { return curValue(GlitchData); }

char* Ieee_vital_primitives::FIU(VelkConstraints* result, const char* GlitchData,
                                 const VelkConstraints* GlitchDataB) {
  const int length = GlitchDataB->length();
  char* bytes = VelkMemPool::getTransientMemory(length);
  for (int n = 0; n < length; ++n)
    bytes[n] = curValue(GlitchData + static_cast<long long>(Ieee_vital_primitives::GlitchData::Size) * n);
  result->setConstraints(GlitchDataB->left, GlitchDataB->right, GlitchDataB->direction);
  return bytes;
}

char Ieee_vital_primitives::FJF(char a, char b) {
  const char x = toUX01(a);
  return x == toUX01(b) ? x : sX;
}

// ==== BufPath, InvPath, BufEnab, InvEnab ====

namespace {

// An input edge: a rising or falling edge sets the time of the new level (and its glitch time and
// InpX) after the delay of that transition; an edge to or from an unknown value sets InpX only.
// A buffered path takes tr01 on the way up and tr10 on the way down, an inverted one the reverse.
void pathUpdate(SchedRec& s, char edge, long long up, long long down, long long unknown) {
  const long long t = now();
  switch (edge) {
    case eRise:
    case eR:
      s.inp0 = kHigh;
      s.inp1 = s.InpX = s.Glch1 = VelkTime::add(t, up);
      break;
    case eFall:
    case eF:
      s.inp1 = kHigh;
      s.inp0 = s.InpX = s.Glch0 = VelkTime::add(t, down);
      break;
    case er:
      s.inp0 = s.inp1 = kHigh;
      s.InpX = VelkTime::add(t, up);
      break;
    case ef:
      s.inp0 = s.inp1 = kHigh;
      s.InpX = VelkTime::add(t, down);
      break;
    case ex:
      s.inp0 = s.inp1 = kHigh;
      s.InpX = VelkTime::add(t, unknown);
      break;
    default:  // a level or 'V': unchanged
      break;
  }
}

// tpd of a VitalDelayType01: tr01, tr10.
void pathFromDelays(Ieee_vital_primitives& p, char* schd, char edge, const char* tpd, bool inverted) {
  const long long tr01 = loadTime(tpd), tr10 = loadTime(tpd + 8);
  SchedRec s = loadSched(schd);
  pathUpdate(s, edge, inverted ? tr10 : tr01, inverted ? tr01 : tr10, p.FjI(tr10, tr01));
  storeSched(schd, s);
}

// The array forms: Schd's indices from left to right, each element of Iedg and tpd taken at the
// same index value within its own bounds.
void pathArray(Ieee_vital_primitives& p, char* schd, const VelkConstraints* schdB, const char* iedg,
               const VelkConstraints* iedgB, const char* tpd, const VelkConstraints* tpdB, bool inverted) {
  for (int n = 0; n < schdB->length(); ++n) {
    const int index = static_cast<int>(schdB->left + static_cast<long long>(n) * schdB->direction);
    const bool inEdges = VelkBaseArrayType::checkRangeOfIndexOp(iedgB->left, iedgB->right, iedgB->direction, index);
    const bool inDelays = VelkBaseArrayType::checkRangeOfIndexOp(tpdB->left, tpdB->right, tpdB->direction, index);
    if (!inEdges || !inDelays) continue;
    pathFromDelays(p, schd + static_cast<long long>(SchedLayout::Size) * n, iedg[iedgB->positionOf(index)],
                   tpd + 16 * tpdB->positionOf(index), inverted);
  }
}

// An enable edge on the pair of schedules towards 1 (Schd1) and towards 0 (Schd0).
struct EnableDelays {
  long long up1, up0, down1, down0, unknown;
};
void enableUpdate(char* schd1, char* schd0, char edge, const EnableDelays& d) {
  SchedRec s1 = loadSched(schd1), s0 = loadSched(schd0);
  const long long t = now();
  switch (edge) {
    case eRise:
    case eR:
      s1.inp0 = s0.inp0 = kHigh;
      s1.inp1 = s1.Glch1 = s1.InpX = VelkTime::add(t, d.up1);
      s0.inp1 = s0.Glch1 = s0.InpX = VelkTime::add(t, d.up0);
      break;
    case eFall:
    case eF:
      s1.inp1 = s0.inp1 = kHigh;
      s1.inp0 = s1.Glch0 = s1.InpX = VelkTime::add(t, d.down1);
      s0.inp0 = s0.Glch0 = s0.InpX = VelkTime::add(t, d.down0);
      break;
    case er:
      s1.inp0 = s1.inp1 = s0.inp0 = s0.inp1 = kHigh;
      s1.InpX = VelkTime::add(t, d.up1);
      s0.InpX = VelkTime::add(t, d.up0);
      break;
    case ef:
      s1.inp0 = s1.inp1 = s0.inp0 = s0.inp1 = kHigh;
      s1.InpX = VelkTime::add(t, d.down1);
      s0.InpX = VelkTime::add(t, d.down0);
      break;
    case ex:
      s1.inp0 = s1.inp1 = s0.inp0 = s0.inp1 = kHigh;
      s1.InpX = s0.InpX = VelkTime::add(t, d.unknown);
      break;
    default:
      return;
  }
  storeSched(schd1, s1);
  storeSched(schd0, s0);
}

// tpd of a VitalDelayType01Z: tr01 tr10 tr0z trz1 tr1z trz0.
EnableDelays enableDelays(Ieee_vital_primitives& p, const char* tpd, bool activeLow) {
  long long d[6];
  for (int i = 0; i < 6; ++i) d[i] = loadTime(tpd + 8 * i);
  const long long tr01 = d[0], tr10 = d[1], tr0z = d[2], trz1 = d[3], tr1z = d[4], trz0 = d[5];
  const long long unknown = p.FjI(tr10, tr01);
  if (activeLow) return {tr1z, tr0z, trz1, trz0, unknown};
  return {trz1, trz0, tr1z, tr0z, unknown};
}

}  // namespace

void Ieee_vital_primitives::FK3(Velk__s7*, char* Schd, char Iedg, const char* tpd) {
  pathFromDelays(*this, Schd, Iedg, tpd, false);
}
void Ieee_vital_primitives::FNM(Velk__s7*, char* Schd, char Iedg, const char* tpd) {
  pathFromDelays(*this, Schd, Iedg, tpd, true);
}
void Ieee_vital_primitives::FLE(Velk__s7*, char* Schd, const VelkConstraints* SchdB, const char* Iedg,
                                const VelkConstraints* IedgB, const char* tpd, const VelkConstraints* tpdB) {
  pathArray(*this, Schd, SchdB, Iedg, IedgB, tpd, tpdB, false);
}
void Ieee_vital_primitives::FQk(Velk__s7*, char* Schd, const VelkConstraints* SchdB, const char* Iedg,
                                const VelkConstraints* IedgB, const char* tpd, const VelkConstraints* tpdB) {
  pathArray(*this, Schd, SchdB, Iedg, IedgB, tpd, tpdB, true);
}
void Ieee_vital_primitives::FSw(Velk__s7*, char* Schd1, char* Schd0, char Iedg, const char* tpd) {
  enableUpdate(Schd1, Schd0, Iedg, enableDelays(*this, tpd, false));
}
void Ieee_vital_primitives::FVc(Velk__s7*, char* Schd1, char* Schd0, char Iedg, const char* tpd) {
  enableUpdate(Schd1, Schd0, Iedg, enableDelays(*this, tpd, true));
}

// ==== GetSchedDelay ====

namespace {

constexpr long long kNoGlitch = -kOneNs;

// NewDelay := tim - NOW; GlchDelay := glch when negative, else glch - NOW.
void delaysFrom(long long tim, long long glch, long long& newDelay, long long& glchDelay) {
  newDelay = VelkTime::sub(tim, now());
  glchDelay = glch < 0 ? glch : VelkTime::sub(glch, now());
}

void schedDelay(long long& newDelay, long long& glchDelay, char newValue, char curValue, const SchedRec& s) {
  long long tim, glch;
  switch (toUX01(newValue)) {
    case s0:
      tim = s.inp0;
      glch = s.Glch1;
      break;
    case s1:
      tim = s.inp1;
      glch = s.Glch0;
      break;
    default:
      tim = s.InpX;
      glch = kNoGlitch;
      break;
  }
  if (curValue != newValue) glch = kNoGlitch;  // the raw values: 'H' differs from '1'
  delaysFrom(tim, glch, newDelay, glchDelay);
}

}  // namespace

void Ieee_vital_primitives::FXW(Velk__s7*, long long& NewDelay, long long& GlchDelay, char NewValue, char CurValue,
                                const char* NewSched) {
  schedDelay(NewDelay, GlchDelay, NewValue, CurValue, loadSched(NewSched));
}

void Ieee_vital_primitives::FYX(Velk__s7*, char* NewDelay, const VelkConstraints* NewDelayB, char* GlchDelay,
                                const VelkConstraints* GlchDelayB, const char* NewValue,
                                const VelkConstraints* NewValueB, const char* CurValue,
                                const VelkConstraints* CurValueB, const char* NewSched,
                                const VelkConstraints* NewSchedB) {
  // Every argument seen as (its length downto 1): element n is the n-th from the right.
  const VelkConstraints* all[] = {NewDelayB, GlchDelayB, NewValueB, CurValueB, NewSchedB};
  for (int n = NewDelayB->length(); n >= 1; --n) {
    bool inside = true;
    for (const VelkConstraints* b : all) inside = VelkBaseArrayType::checkRangeOfIndexOp(b->length(), 1, Velk::Downto, n) && inside;
    if (!inside) continue;
    auto at = [n](const VelkConstraints* b) { return b->length() - n; };
    long long newDelay, glchDelay;
    schedDelay(newDelay, glchDelay, NewValue[at(NewValueB)], CurValue[at(CurValueB)],
               loadSched(NewSched + static_cast<long long>(SchedLayout::Size) * at(NewSchedB)));
    storeTime(NewDelay + 8LL * at(NewDelayB), newDelay);
    storeTime(GlchDelay + 8LL * at(GlchDelayB), glchDelay);
  }
}

void Ieee_vital_primitives::F10Y(Velk__s7*, long long& NewDelay, long long& GlchDelay, char NewValue,
                                 char CurValue, const char* NewSched, const char* EnSched1, const char* EnSched0) {
  const SchedRec n = loadSched(NewSched), e1 = loadSched(EnSched1), e0 = loadSched(EnSched0);
  const char cur = toX01Z(CurValue), next = toX01Z(NewValue);
  long long tim = 0, glch = 0;
  auto key = [cur, next](char c, char v) { return cur == c && next == v; };
  if (key(s0, s0)) {
    tim = Fkk(n.inp0, e0.inp1), glch = FkF(n.Glch1, e0.Glch0);
  } else if (key(s0, s1)) {
    tim = Fkk(n.inp1, e1.inp1), glch = e1.Glch0;
  } else if (key(s0, sZ)) {
    tim = e0.inp0, glch = n.Glch1;
  } else if (key(s0, sX)) {
    tim = Fkk(n.InpX, e1.InpX);
  } else if (key(s1, s0)) {
    tim = Fkk(n.inp0, e0.inp1), glch = e0.Glch0;
  } else if (key(s1, s1)) {
    tim = Fkk(n.inp1, e1.inp1), glch = FkF(n.Glch0, e1.Glch0);
  } else if (key(s1, sZ)) {
    tim = e1.inp0, glch = n.Glch0;
  } else if (key(s1, sX)) {
    tim = Fkk(n.InpX, e0.InpX);
  } else if (key(sZ, s0)) {
    tim = Fkk(n.inp0, e0.inp1), glch = n.Glch0 > now() ? Fkk(n.Glch1, e1.inp1) : 0;
  } else if (key(sZ, s1)) {
    tim = Fkk(n.inp1, e1.inp1), glch = n.Glch1 > now() ? Fkk(n.Glch0, e0.inp1) : 0;
  } else if (key(sZ, sX)) {
    tim = Fkk(n.InpX, e1.InpX);
  } else if (key(sZ, sZ)) {
    tim = Fkk(e1.InpX, e0.InpX);
  } else if (key(sX, s0)) {
    tim = Fkk(n.inp0, e0.inp1);
  } else if (key(sX, s1)) {
    tim = Fkk(n.inp1, e1.inp1);
  } else if (key(sX, sZ)) {
    tim = Fkk(e1.InpX, e0.InpX);
  } else {  // ('X', 'X')
    tim = Fkk(n.InpX, e1.InpX);
  }
  delaysFrom(tim, glch, NewDelay, GlchDelay);
}

// ==== Schedule algebra ====

namespace {

long long mn(long long a, long long b) { return a < b ? a : b; }
long long mx(long long a, long long b) { return a > b ? a : b; }
long long gmt(long long a, long long b) { return glitchMinTime(a, b); }

SchedRec notS(const SchedRec& a) { return {a.inp1, a.inp0, a.InpX, a.Glch1, a.Glch0}; }
SchedRec andS(const SchedRec& a, const SchedRec& b) {
  return {mn(a.inp0, b.inp0), mx(a.inp1, b.inp1), gmt(a.InpX, b.InpX), gmt(a.Glch0, b.Glch0), mx(a.Glch1, b.Glch1)};
}
SchedRec orS(const SchedRec& a, const SchedRec& b) {
  return {mx(a.inp0, b.inp0), mn(a.inp1, b.inp1), gmt(a.InpX, b.InpX), mx(a.Glch0, b.Glch0), gmt(a.Glch1, b.Glch1)};
}
// NAND and NOR are AND and OR with the 0 and 1 fields exchanged.
SchedRec nandS(const SchedRec& a, const SchedRec& b) { return notS(andS(a, b)); }
SchedRec norS(const SchedRec& a, const SchedRec& b) { return notS(orS(a, b)); }

long long maxX(const SchedRec& a, const SchedRec& b, const SchedRec& c, const SchedRec& d) {
  return mx(mx(mx(a.InpX, b.InpX), c.InpX), d.InpX);
}
SchedRec xor2S(const SchedRec& ab, const SchedRec& ai, const SchedRec& bb, const SchedRec& bi) {
  return {mn(mx(ai.inp1, bi.inp1), mx(ab.inp0, bb.inp0)), mx(mn(ai.inp0, bi.inp0), mn(ab.inp1, bb.inp1)),
          maxX(ab, ai, bb, bi), gmt(mx(ai.Glch1, bi.Glch1), mx(ab.Glch0, bb.Glch0)),
          mx(gmt(ai.Glch0, bi.Glch0), gmt(ab.Glch1, bb.Glch1))};
}
SchedRec xnor2S(const SchedRec& ab, const SchedRec& ai, const SchedRec& bb, const SchedRec& bi) {
  return {mx(mn(ab.inp0, bb.inp0), mn(ai.inp1, bi.inp1)), mn(mx(ab.inp1, bb.inp1), mx(ai.inp0, bi.inp0)),
          maxX(ab, ai, bb, bi), mx(gmt(ab.Glch0, bb.Glch0), gmt(ai.Glch1, bi.Glch1)),
          gmt(mx(ab.Glch1, bb.Glch1), mx(ai.Glch0, bi.Glch0))};
}
using Xor2 = SchedRec (*)(const SchedRec&, const SchedRec&, const SchedRec&, const SchedRec&);

// The wider exclusive ORs: the pair (a XOR b, its inverted form) joined with c, or with the pair of
// c and d, by the final two-input operator.
SchedRec xor3S(Xor2 last, const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
               const char* ci) {
  const SchedRec a = loadSched(ab), an = loadSched(ai), b = loadSched(bb), bn = loadSched(bi);
  return last(xor2S(a, an, b, bn), xor2S(an, a, bn, b), loadSched(cb), loadSched(ci));
}
SchedRec xor4S(Xor2 last, const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
               const char* ci, const char* db, const char* di) {
  const SchedRec a = loadSched(ab), an = loadSched(ai), b = loadSched(bb), bn = loadSched(bi);
  const SchedRec c = loadSched(cb), cn = loadSched(ci), d = loadSched(db), dn = loadSched(di);
  return last(xor2S(a, an, b, bn), xor2S(an, a, bn, b), xor2S(c, cn, d, dn), xor2S(cn, c, dn, d));
}

// VitalXOR / VitalXNOR over arrays, read from the left as (1 to length). XOR(B(1 to k), I(1 to k))
// and XOR(I(1 to k), B(1 to k)) are carried along together, so the length-k result needs one pass
// instead of a recursion that calls itself twice per element. One element gives the buffered path
// (XOR) or the inverted path as an output schedule (XNOR); none gives defschedtype.
SchedRec xorArray(bool inverted, const RecordRun& b, const RecordRun& i, const SchedRec& empty) {
  const Xor2 last = inverted ? xnor2S : xor2S;
  const int leng = b.n;
  if (leng == 0) return empty;
  if (leng == 1) return inverted ? notS(schedAt(i, 0)) : schedAt(b, 0);
  if (leng == 2) return last(schedAt(b, 0), schedAt(i, 0), schedAt(b, 1), schedAt(i, 1));
  SchedRec xb = xor2S(schedAt(b, 0), schedAt(i, 0), schedAt(b, 1), schedAt(i, 1));
  SchedRec xi = xor2S(schedAt(i, 0), schedAt(b, 0), schedAt(i, 1), schedAt(b, 1));
  for (int k = 2; k < leng - 1; ++k) {
    const SchedRec nb = xor2S(xb, xi, schedAt(b, k), schedAt(i, k));
    xi = xor2S(xi, xb, schedAt(i, k), schedAt(b, k));
    xb = nb;
  }
  return last(xb, xi, schedAt(b, leng - 1), schedAt(i, leng - 1));
}

SchedRec mux2S(const SchedRec& d1, const SchedRec& d0, const SchedRec& sb, const SchedRec& si) {
  return orS(andS(d1, sb), andS(d0, notS(si)));
}
// Data read by position: element 3 (of 4) or 7 (of 8) first; select element 1 or 2 first.
SchedRec mux4S(const RecordRun& data, const RecordRun& sb, const RecordRun& si) {
  const SchedRec s0 = schedAt(sb, 1), i0 = schedAt(si, 1);
  return orS(andS(schedAt(sb, 0), mux2S(schedAt(data, 0), schedAt(data, 1), s0, i0)),
             andS(notS(schedAt(si, 0)), mux2S(schedAt(data, 2), schedAt(data, 3), s0, i0)));
}
SchedRec mux8S(const RecordRun& data, const RecordRun& sb, const RecordRun& si) {
  const RecordRun sbLow = sb.from(1, 2), siLow = si.from(1, 2);
  return orS(andS(schedAt(sb, 0), mux4S(data.from(0, 4), sbLow, siLow)),
             andS(notS(schedAt(si, 0)), mux4S(data.from(4, 4), sbLow, siLow)));
}

// VInterMux: Data holds 2 ** sb'LENGTH schedules, highest index first. Both halves are taken by
// position, so every select width gives the multiplexer schedule. As in VitalMUX4 and VitalMUX8,
// the buffered leftmost select goes with the upper half (the data it selects on '1') and the NOT
// of the inverted one with the lower half, so the output takes its times from the data it shows.
SchedRec interMux(const RecordRun& data, const RecordRun& sb, const RecordRun& si) {
  const int smsb = sb.n;
  if (smsb <= 0) return kZeroSched;
  if (smsb == 1)
    return mux2S(schedAt(data, data.n - 2), schedAt(data, data.n - 1), schedAt(sb, 0), schedAt(si, si.n - 1));
  if (smsb == 2) return mux4S(data, sb, si);
  if (smsb == 3) return mux8S(data, sb, si);
  const int low = data.n / 2;
  const int siTop = si.n - smsb;  // SI(smsb) in SI seen as (its length downto 1)
  const RecordRun lower = data.from(data.n - low, low), upper = data.from(0, data.n - low);
  const RecordRun sbRest = sb.from(1, smsb - 1), siRest = si.from(siTop + 1, smsb - 1);
  return orS(andS(schedAt(sb, 0), interMux(upper, sbRest, siRest)),
             andS(notS(schedAt(si, siTop)), interMux(lower, sbRest, siRest)));
}

// The decoders of n <= 3 data bits, into a fresh block with bounds (2 ** n - 1 downto 0): element
// k (2 ** n - 1 first) is Enable AND-ed, from the most significant bit down, with DataB(j) where bit
// j of k is 1 and NOT DataI(j) where it is 0.
char* decodeFixed(VelkConstraints* result, int n, const RecordRun& b, const RecordRun& i, const SchedRec& enable) {
  const int count = 1 << n;
  char* block = VelkMemPool::getTransientMemory(static_cast<long long>(SchedLayout::Size) * count);
  for (int k = count - 1; k >= 0; --k) {
    SchedRec r = enable;
    for (int j = n - 1; j >= 0; --j) r = andS(r, (k >> j) & 1 ? schedAt(b, n - 1 - j) : notS(schedAt(i, n - 1 - j)));
    storeSched(block + static_cast<long long>(SchedLayout::Size) * (count - 1 - k), r);
  }
  result->setConstraints(count - 1, 0, Velk::Downto);
  return block;
}

}  // namespace

char* Ieee_vital_primitives::F152(const char* a) { return freshSched(notS(loadSched(a))); }
char* Ieee_vital_primitives::F15w(const char* a, const char* b) { return freshSched(andS(loadSched(a), loadSched(b))); }
char* Ieee_vital_primitives::F16j(const char* a, const char* b) { return freshSched(orS(loadSched(a), loadSched(b))); }
char* Ieee_vital_primitives::F178(const char* a, const char* b) { return freshSched(nandS(loadSched(a), loadSched(b))); }
char* Ieee_vital_primitives::F17X(const char* a, const char* b) { return freshSched(norS(loadSched(a), loadSched(b))); }

char* Ieee_vital_primitives::F18Q(const char* ab, const char* ai, const char* bb, const char* bi) {
  return freshSched(xor2S(loadSched(ab), loadSched(ai), loadSched(bb), loadSched(bi)));
}
char* Ieee_vital_primitives::F1ap(const char* ab, const char* ai, const char* bb, const char* bi) {
  return freshSched(xnor2S(loadSched(ab), loadSched(ai), loadSched(bb), loadSched(bi)));
}
char* Ieee_vital_primitives::F1c1(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci) {
  return freshSched(xor3S(xor2S, ab, ai, bb, bi, cb, ci));
}
char* Ieee_vital_primitives::F1cB(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci) {
  return freshSched(xor3S(xnor2S, ab, ai, bb, bi, cb, ci));
}
char* Ieee_vital_primitives::F1de(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci, const char* db, const char* di) {
  return freshSched(xor4S(xor2S, ab, ai, bb, bi, cb, ci, db, di));
}
char* Ieee_vital_primitives::F1e3(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb,
                                  const char* ci, const char* db, const char* di) {
  return freshSched(xor4S(xnor2S, ab, ai, bb, bi, cb, ci, db, di));
}
char* Ieee_vital_primitives::F1eF(const char* DataB, const VelkConstraints* DataBB, const char* DataI,
                                  const VelkConstraints* DataIB) {
  return freshSched(xorArray(false, schedRun(DataB, DataBB), schedRun(DataI, DataIB), loadSched(defschedtype.value())));
}
char* Ieee_vital_primitives::F1fN(const char* DataB, const VelkConstraints* DataBB, const char* DataI,
                                  const VelkConstraints* DataIB) {
  return freshSched(xorArray(true, schedRun(DataB, DataBB), schedRun(DataI, DataIB), loadSched(defschedtype.value())));
}

char* Ieee_vital_primitives::F1h0(const char* d1, const char* d0, const char* sb, const char* SI) {
  return freshSched(mux2S(loadSched(d1), loadSched(d0), loadSched(sb), loadSched(SI)));
}
char* Ieee_vital_primitives::F1hr(const char* Data, const char* sb, const char* SI) {
  return freshSched(mux4S(schedDownto(Data, 4), schedDownto(sb, 2), schedDownto(SI, 2)));
}
char* Ieee_vital_primitives::F1in(const char* Data, const char* sb, const char* SI) {
  return freshSched(mux8S(schedDownto(Data, 8), schedDownto(sb, 3), schedDownto(SI, 3)));
}
char* Ieee_vital_primitives::F1jp(const char* Data, const VelkConstraints* DataB, const char* sb,
                                  const VelkConstraints* sbB, const char* SI, const VelkConstraints* SIB) {
  return freshSched(interMux(schedRun(Data, DataB), schedRun(sb, sbB), schedRun(SI, SIB)));
}

char* Ieee_vital_primitives::F1mI(const char* Data, const VelkConstraints* DataB, const char* sb,
                                  const VelkConstraints* sbB, const char* SI, const VelkConstraints* SIB) {
  int msb;
  if (!VelkType::powChecked(2, sbB->length(), msb)) return freshSched(kZeroSched);  // reported by the engine
  // "ldat" (msb downto 1), in transient memory: Data right-aligned, the missing upper elements
  // defschedand, the surplus leftmost elements of Data dropped. The selects are seen as
  // (their length downto 1).
  const RecordRun data = schedRun(Data, DataB);
  char* ldat = VelkMemPool::getTransientMemory(static_cast<long long>(msb) * SchedLayout::Size);
  for (int i = msb; i >= 1; --i) {
    const char* from = i <= data.n ? data.at(data.n - i) : defschedand.value();
    std::memcpy(ldat + static_cast<long long>(msb - i) * SchedLayout::Size, from, SchedLayout::Size);
  }
  const int sbLength = sbB ? sbB->length() : 0, siLength = SIB ? SIB->length() : 0;
  return freshSched(interMux(schedDownto(ldat, msb, 1), schedDownto(sb, sbLength, 1), schedDownto(SI, siLength, 1)));
}

// The scalar decoder reads its two records as one-element runs (0 downto 0).
char* Ieee_vital_primitives::F1pi(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable) {
  return decodeFixed(result, 1, schedDownto(DataB, 1), schedDownto(DataI, 1), loadSched(Enable));
}
char* Ieee_vital_primitives::F1pN(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable) {
  return decodeFixed(result, 2, schedDownto(DataB, 2), schedDownto(DataI, 2), loadSched(Enable));
}
char* Ieee_vital_primitives::F1r4(VelkConstraints* result, const char* DataB, const char* DataI, const char* Enable) {
  return decodeFixed(result, 3, schedDownto(DataB, 3), schedDownto(DataI, 3), loadSched(Enable));
}

namespace {

// VitalDECODER over arrays, both read as (dmsb downto 0): element i at position dmsb - i. Four or
// more bits split on the leftmost one: the decoder under Enable AND DataB(dmsb), then the decoder
// under Enable AND NOT DataI(dmsb), concatenated.
char* decoder(Ieee_vital_primitives& p, VelkConstraints* result, const RecordRun& b, const RecordRun& i,
              const SchedRec& enable) {
  if (b.n <= 3) return decodeFixed(result, b.n, b, i, enable);
  const RecordRun bRest = b.from(1, b.n - 1), iRest = i.from(1, i.n - 1);
  VelkConstraints hiB, loB;
  const char* hi = decoder(p, &hiB, bRest, iRest, andS(enable, schedAt(b, 0)));
  const char* lo = decoder(p, &loB, bRest, iRest, andS(enable, notS(schedAt(i, 0))));
  return VelkBaseArrayType::conCat(nullptr, result, &p.SchedArray, 97, hi, &hiB, 97, lo, &loB, 101);
}

}  // namespace

char* Ieee_vital_primitives::F1ua(VelkConstraints* result, const char* DataB, const VelkConstraints* DataBB,
                                  const char* DataI, const VelkConstraints* DataIB, const char* Enable) {
  // DataI is seen through DataB's length: a longer DataI gives its leftmost elements, a shorter one
  // would be read past its end and is refused.
  const int length = DataBB->length();
  int outputs = 0;
  if (DataIB->length() < length) {
    const Text routine = text("VitalDECODER"), info = text("DataB, DataI");
    Fqh(nullptr, routine.bytes, routine.bounds, errvctlng, info.bytes, info.bounds);
  } else if (length > 0 && VelkType::powChecked(2, length, outputs)) {
    return decoder(*this, result, schedDownto(DataB, length), schedDownto(DataI, length), loadSched(Enable));
  }
  // No data bits, a shorter DataI or too many bits: defschedarray2.
  char* block = VelkMemPool::getTransientMemory(2 * SchedLayout::Size);
  std::memcpy(block, defschedarray2.value(), 2 * SchedLayout::Size);
  result->setConstraints(1, 0, Velk::Downto);
  return block;
}
