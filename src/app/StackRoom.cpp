#include "StackRoom.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <sys/resource.h>
#endif

namespace {
constexpr unsigned long long wantedRoom = 256ULL * 1024 * 1024;
} // namespace

void makeRoomForDeepPainting()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wantedRoom)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(wantedRoom) : std::min(limit.rlim_max, rlim_t(wantedRoom));
    setrlimit(RLIMIT_STACK, &limit); // when refused, the limit stays as it was
#endif
    // Elsewhere the executable is linked with a stack of this size.
}

unsigned long long mainThreadStackRoom()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return 0;
    return limit.rlim_cur == RLIM_INFINITY ? ~0ULL : (unsigned long long)(limit.rlim_cur);
#else
    return wantedRoom;
#endif
}
