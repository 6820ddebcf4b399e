#pragma once
// A rule a store's write checks where no other writer can change what it read.

#include <functional>

namespace server {

/// A rule checked inside the write it guards, on what the database holds at that moment, which no
/// other writer can change before the write commits: false refuses the write, which then changes
/// nothing. The rules that must hold across every lobby process on one database (hourly quotas,
/// the caps of sellers and lineups) are checked this way, so two processes cannot both let one
/// through. Without a check the write is made.
using WriteCheck = std::function<bool()>;

} // namespace server
