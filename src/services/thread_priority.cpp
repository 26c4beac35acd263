/*
 * Maps script thread priorities to a scheduling policy and a nice value, applies them to the
 * calling thread, and names threads. SetCurrentThreadPriority sets the policy first and then the
 * thread's nice value from NiceValueOf, and reports success only when both calls succeed.
 */
#include "services/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

namespace orvessa::services {

int NiceValueOf(text::ThreadPriority priority) {
  switch (priority) {
    case text::ThreadPriority::Idle:
    case text::ThreadPriority::Normal:
      return 0;
    case text::ThreadPriority::Lowest:
      return 10;
    case text::ThreadPriority::Lower:
      return 5;
    case text::ThreadPriority::Higher:
      return -5;
    case text::ThreadPriority::Highest:
      return -10;
    case text::ThreadPriority::TimeCritical:
      return -15;
  }
  // Reached only for a value outside the named cases; such a priority gets nice 0.
  return 0;
}

bool SetCurrentThreadPriority(text::ThreadPriority priority) {
  const sched_param parameters{};
  const int policy = priority == text::ThreadPriority::Idle ? SCHED_IDLE : SCHED_OTHER;
  // A thread inherits its creator's scheduling, so a normal one started from an idle one has to
  // leave SCHED_IDLE first.
  const bool policy_set = sched_setscheduler(0, policy, &parameters) == 0;
  // Passing gettid() rather than 0 or the process id aims the nice value at this thread alone.
  const bool nice_set =
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NiceValueOf(priority)) == 0;
  return policy_set && nice_set;
}

void SetCurrentThreadName(std::string_view name) {
  constexpr std::size_t kLongestName = 15;
  // The cut keeps the first 15 bytes because a longer name would be refused by pthread_setname_np.
  pthread_setname_np(pthread_self(), std::string(name.substr(0, kLongestName)).c_str());
}

}  // namespace orvessa::services
