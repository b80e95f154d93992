/*
 * Keeps hooks in a fixed array of atomic slots, where null means free, so adding, removing and
 * running them needs no mutex.
 */
#include "terminal/emergency_hooks.h"

#include <array>
#include <atomic>

namespace curvana {
namespace {

std::array<std::atomic<void (*)()>, 8> gHooks{};

}  // namespace

bool AddEmergencyHook(void (*hook)()) {
  if (hook == nullptr) return false;
  for (auto& slot : gHooks) {
    void (*empty)() = nullptr;
    if (slot.compare_exchange_strong(empty, hook)) return true;
  }
  return false;
}

// Clears every slot holding the hook, so one call undoes repeated adds.
void RemoveEmergencyHook(void (*hook)()) {
  for (auto& slot : gHooks) {
    void (*expected)() = hook;
    slot.compare_exchange_strong(expected, nullptr);
  }
}

void RunEmergencyHooks() {
  for (auto& slot : gHooks)
    if (void (*hook)() = slot.load()) hook();
}

}  // namespace curvana
