/*
 * Runs a script that makes, cuts, heals and removes network namespaces, and moves a thread into
 * one of them. The constructor checks for root and the two tools before it runs "up", and the
 * first thing that fails leaves its reason in mWhyNot, which alone decides whether the network
 * counts as made. Later commands carry the same process id, which ties them to the namespaces made
 * here.
 */
#include "TestNetwork.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace lobbytest {

namespace {

bool CanRun(const char* program) {
    return access(program, X_OK) == 0;
}

} // namespace

TestNetwork::TestNetwork(std::vector<std::string> hosts)
    : mHosts(std::move(hosts)), mRun(std::to_string(getpid())) {
    if (geteuid() != 0) {
        mWhyNot = "network namespaces need root (CAP_SYS_ADMIN)";
        return;
    }
    if (!CanRun("/usr/sbin/ip") || !CanRun("/usr/sbin/nft")) {
        mWhyNot = "ip or nft missing (scripts/setup.sh installs nftables)";
        return;
    }
    std::string up = "up " + mRun;
    for (const std::string& host : mHosts) {
        up += " " + host;
    }
    if (!Run(up)) {
        mWhyNot = "cannot make network namespaces and a bridge here (no CAP_SYS_ADMIN?)";
    }
}

TestNetwork::~TestNetwork() {
    // "down" also runs after a failed "up", which may have made part of the network.
    if (geteuid() == 0) {
        Run("down " + mRun);
    }
}

std::string TestNetwork::Namespace(const std::string& host) const {
    return "korvana-" + mRun + "-" + host;
}

std::string TestNetwork::Address(const std::string& host) const {
    // The address follows the place in the list: the second host gets 10.213.0.2. A host not in
    // the list would get the one after the last.
    const auto at = std::find(mHosts.begin(), mHosts.end(), host) - mHosts.begin();
    return "10.213.0." + std::to_string(at + 1);
}

std::vector<std::string> TestNetwork::Launcher(const std::string& host) const {
    return {"/usr/sbin/ip", "netns", "exec", Namespace(host)};
}

bool TestNetwork::Cut(const std::string& host, const std::string& other) {
    return Run("cut " + mRun + " " + host + " " + Address(other));
}

bool TestNetwork::Heal(const std::string& host) {
    return Run("heal " + mRun + " " + host);
}

bool TestNetwork::Run(const std::string& arguments) const {
    // The script, this process's id and the test's own host names: nothing from outside.
    const std::string command =
        std::string(KORVANA_TEST_NETWORK_SCRIPT) + " " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

InNamespace::InNamespace(const std::string& name) {
    // A network namespace belongs to a thread, hence thread-self: /proc/self would give the main
    // thread's.
    mHome = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    mEntered = mHome >= 0 && target >= 0 && setns(target, CLONE_NEWNET) == 0;
    if (target >= 0) {
        close(target);
    }
}

InNamespace::~InNamespace() {
    if (mEntered) {
        // setns moves the calling thread only, so the object must be destroyed on the thread that
        // made it.
        setns(mHome, CLONE_NEWNET);
    }
    if (mHome >= 0) {
        close(mHome);
    }
}

} // namespace lobbytest
