#pragma once
// A network of a test's own on this machine, of network namespaces joined by a bridge with no way
// out (network.sh), and a way into one of them for the test's own players.

#include <string>
#include <vector>

namespace lobbytest {

/// The namespaces `hosts` name, each with an address of 10.213.0.0/24, made for one test and
/// removed with it, also when the test fails. Everything is named after this process, so a run
/// never meets what another left; what a run that died left is removed when the next one starts.
class TestNetwork {
public:
    /// The network of the test's own addresses, as pg_hba.conf takes it.
    static constexpr const char* Range = "10.213.0.0/24";

    explicit TestNetwork(std::vector<std::string> hosts);
    ~TestNetwork();
    TestNetwork(const TestNetwork&) = delete;
    TestNetwork& operator=(const TestNetwork&) = delete;

    /// Whether it was made; when not, why (not root, no namespaces on this kernel, no nft).
    bool Made() const { return mWhyNot.empty(); }
    const std::string& WhyNot() const { return mWhyNot; }

    /// The namespace of `host`, as `ip netns` names it, and its address.
    std::string Namespace(const std::string& host) const;
    std::string Address(const std::string& host) const;
    /// The program and arguments that run a command in `host`'s namespace.
    std::vector<std::string> Launcher(const std::string& host) const;

    /// Drops every packet between `host` and `other` (nftables in `host`'s namespace), as a cut
    /// network would, and lets them through again; true when that worked.
    bool Cut(const std::string& host, const std::string& other);
    bool Heal(const std::string& host);

private:
    bool Run(const std::string& arguments) const;

    std::vector<std::string> mHosts;
    std::string mRun;
    std::string mWhyNot;
};

/// Moves the calling thread into a network namespace of a TestNetwork and back on destruction:
/// the sockets it opens meanwhile (and those of the threads it starts) are in that namespace.
class InNamespace {
public:
    explicit InNamespace(const std::string& name);
    ~InNamespace();
    InNamespace(const InNamespace&) = delete;
    InNamespace& operator=(const InNamespace&) = delete;

    bool Entered() const { return mEntered; }

private:
    int mHome = -1;
    bool mEntered = false;
};

} // namespace lobbytest
