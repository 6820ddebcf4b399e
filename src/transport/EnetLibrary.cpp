/*
 * Counts live EnetLibrary objects under a mutex: the first starts ENet, the last stops it, and one
 * whose start failed neither counts nor decrements.
 */
#include "transport/EnetLibrary.h"

#include <enet/enet.h>
#include <mutex>

namespace transport {

namespace {
std::mutex gMutex;
int gUsers = 0;
} // namespace

EnetLibrary::EnetLibrary() {
    const std::lock_guard lock(gMutex);
    if (gUsers > 0 || enet_initialize() == 0) {
        ++gUsers;
        mOk = true;
    }
}

EnetLibrary::~EnetLibrary() {
    if (!mOk) {
        return;
    }
    const std::lock_guard lock(gMutex);
    if (--gUsers == 0) {
        enet_deinitialize();
    }
}

} // namespace transport
