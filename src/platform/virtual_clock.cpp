/*
 * Keeps virtual time, the timers and the hold measurements in one shared State, which each
 * Registration reaches through a weak pointer, so a timer ends with its handle or with the clock.
 * Sleep only moves time and counts a hold. Advance, SleepProcessingMessages and ProcessMessages
 * mark a turn of the event loop and fire due timers through FireDueUntil.
 */
#include "platform/virtual_clock.h"

#include <QCoreApplication>
#include <time.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

struct VirtualClock::State {
  struct Entry {
    uint64_t due;
    uint64_t period;
    std::function<void()> tick;
  };
  uint64_t now = 0;
  double lateness = 0;
  int nextId = 1;
  std::map<int, Entry> timers;  // by id: equal due times fire in the order they were added
  uint64_t held = 0;     // plain sleeps since the event loop last had a turn
  uint64_t longestHeld = 0;
  double turnCpuFrom = ThreadCpuMs();
  double longestTurnCpu = 0;
};

VirtualClock::VirtualClock(uint64_t startMs) : state_(std::make_shared<State>()) {
  state_->now = startMs;
}

VirtualClock::~VirtualClock() = default;

uint64_t VirtualClock::TickCount() { return state_->now; }

// Through TickCount, which a test's clock may make move on each look.
double VirtualClock::PreciseMs() { return static_cast<double>(TickCount()) + state_->lateness; }

void VirtualClock::SetLateness(double ms) { state_->lateness = ms; }

void VirtualClock::Sleep(int ms) {
  if (ms <= 0) return;
  state_->now += static_cast<uint64_t>(ms);
  // held adds up back-to-back sleeps: Sleep(30) then Sleep(40) with no turn between records a hold
  // of 70.
  state_->held += static_cast<uint64_t>(ms);
  state_->longestHeld = std::max(state_->longestHeld, state_->held);
}

namespace {
void TurnOf(VirtualClock::State& state) {
  state.held = 0;
  const double now = ThreadCpuMs();
  state.longestTurnCpu = std::max(state.longestTurnCpu, now - state.turnCpuFrom);
  state.turnCpuFrom = now;
}
}  // namespace

void VirtualClock::Turn() { TurnOf(*state_); }

void VirtualClock::SleepProcessingMessages(int ms) {
  Turn();
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  // Negative ms counts as 0, so the call still handles events and fires the timers already due.
  Advance(static_cast<uint64_t>(std::max(ms, 0)));
}

void VirtualClock::ProcessMessages() {
  Turn();
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  FireDueUntil(state_->now);
}

uint64_t VirtualClock::LongestHoldMs() const { return state_->longestHeld; }

double VirtualClock::LongestTurnCpuMs() const { return state_->longestTurnCpu; }

void VirtualClock::ResetLongestHold() {
  state_->longestHeld = 0;
  state_->longestTurnCpu = 0;
  state_->turnCpuFrom = ThreadCpuMs();
}

void VirtualClock::Advance(uint64_t ms) {
  Turn();
  const uint64_t target = state_->now + ms;
  FireDueUntil(target);
  // A handler may have slept beyond the target; time never runs backwards.
  state_->now = std::max(state_->now, target);
}

bool VirtualClock::RunUntil(const std::function<bool()>& done, uint64_t limitMs) {
  const uint64_t end = state_->now + limitMs;
  while (!done()) {
    // done is checked before the limit, so a condition that already holds returns true even with
    // limitMs 0.
    if (state_->now >= end) return false;
    Advance(1);
  }
  return true;
}

void VirtualClock::FireDueUntil(uint64_t target) {
  auto state = state_;  // a tick must not pull the state from under this loop
  for (;;) {
    auto next = state->timers.end();
    // Finds the earliest due entry not past target, and the strict < keeps the lowest id among
    // equal due times.
    for (auto it = state->timers.begin(); it != state->timers.end(); ++it)
      if (it->second.due <= target && (next == state->timers.end() || it->second.due < next->second.due))
        next = it;
    if (next == state->timers.end()) return;
    State::Entry& entry = next->second;
    state->now = std::max(state->now, entry.due);
    // The next due time counts from the firing moment. A timer due at 10 with period 5 that fires
    // at 23 after a sleep is next due at 28, so missed ticks are not replayed.
    entry.due = state->now + entry.period;
    auto tick = entry.tick;  // the tick may cancel its own registration
    // Turns on both sides of the tick give each handler its own measure of hold and processor
    // time.
    TurnOf(*state);
    if (tick) tick();
    TurnOf(*state);
  }
}

VirtualClock::Registration VirtualClock::AddTimer(int periodMs, std::function<void()> tick) {
  int id = state_->nextId++;
  // A period below 1 becomes 1, so every firing moves a timer's due time forward and FireDueUntil
  // comes to an end.
  uint64_t period = static_cast<uint64_t>(std::max(periodMs, 1));
  state_->timers[id] = {state_->now + period, period, std::move(tick)};
  return Registration(state_, id);
}

size_t VirtualClock::TimerCount() const { return state_->timers.size(); }

VirtualClock::Registration::Registration(std::weak_ptr<State> state, int id)
    : state_(std::move(state)), id_(id) {}

VirtualClock::Registration::Registration(Registration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
  other.id_ = 0;
}

VirtualClock::Registration& VirtualClock::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    Cancel();
    state_ = std::move(other.state_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

VirtualClock::Registration::~Registration() { Cancel(); }

void VirtualClock::Registration::Cancel() {
  // After the clock is gone, lock yields null and nothing is erased, and a second Cancel erases
  // nothing either.
  if (auto state = state_.lock()) state->timers.erase(id_);
  state_.reset();
  id_ = 0;
}

bool VirtualClock::Registration::Active() const {
  auto state = state_.lock();
  return state && state->timers.count(id_) > 0;
}

}  // namespace platform
