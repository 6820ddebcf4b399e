#include "server/WalCheckpointer.h"

#include <sqlite3.h>

namespace server {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& path,
                                                        std::string& error) {
    sqlite3* db = nullptr;
    // A connection reads the file only at its first statement, and only then checkpoints its log.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "cannot open the checkpoint connection: " +
                std::string(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<WalCheckpointer> checkpointer(new WalCheckpointer(db));
    checkpointer->mThread = std::thread([raw = checkpointer.get()] { raw->Run(); });
    return checkpointer;
}

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard lock(mMutex);
        mStop = true;
    }
    mChanged.notify_all();
    mThread.join();
    sqlite3_close(mDb);
}

void WalCheckpointer::Nudge() {
    {
        const std::lock_guard lock(mMutex);
        mAsked = std::max(mAsked, mDone + 1);
    }
    mChanged.notify_all();
}

void WalCheckpointer::CatchUp() {
    std::unique_lock lock(mMutex);
    // A pass under way may have started before the last commit: the one waited for comes after it.
    const std::uint64_t wanted = mDone + (mRunning ? 2 : 1);
    mAsked = std::max(mAsked, wanted);
    mChanged.notify_all();
    mChanged.wait(lock, [&] { return mDone >= wanted || mStop; });
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mChanged.wait(lock, [&] { return mStop || mAsked > mDone; });
        if (mStop) {
            return;
        }
        mRunning = true;
        lock.unlock();
        // A pass that cannot copy everything (a reader still needs older pages) copies what it
        // can; the next one goes on from there.
        sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        mRunning = false;
        ++mDone;
        mChanged.notify_all();
    }
}

} // namespace server
