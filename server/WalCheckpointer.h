#pragma once
// Checkpoints of a SQLite database's write-ahead log on a thread of their own.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

/// Copies the log's frames into the database file (a passive checkpoint, which never holds a
/// writer up) on its own thread and its own connection, so the copy and its fsync are not part of
/// any commit. A passive checkpoint cannot let the log start over while commits keep coming, so
/// whoever writes asks for a pass it waits for (`CatchUp`) now and then, between its writes.
class WalCheckpointer {
public:
    /// Opens its connection to the database at `path` and starts the thread; null, with `error`
    /// set, when either fails.
    static std::unique_ptr<WalCheckpointer> Start(const std::string& path, std::string& error);
    /// Stops the thread after its current pass and closes the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a pass soon, without waiting for it.
    void Nudge();
    /// Runs a pass that starts after this call and waits for its end: with no commit in between,
    /// it copies every frame, and the next write transaction starts the log over.
    void CatchUp();

private:
    explicit WalCheckpointer(sqlite3* db) : mDb(db) {}
    void Run();

    sqlite3* mDb;
    std::mutex mMutex;
    std::condition_variable mChanged;
    /// Passes asked for and passes done, counted from the start.
    std::uint64_t mAsked = 0;
    std::uint64_t mDone = 0;
    bool mRunning = false;
    bool mStop = false;
    std::thread mThread;
};

} // namespace server
