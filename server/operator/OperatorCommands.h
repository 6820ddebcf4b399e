#pragma once
// The operator's commands on the lobby's database file: listing what players sent, hiding a
// translation, exporting a language's translations.

#include "server/ServerConfig.h"

#include <ostream>

namespace server {

/// Runs `command` on the database file of `config` (which must exist: a mistyped path is not
/// made into a new database), with the shipped tables of `config.textsDir` for an export. The
/// lists go to `out`, as text or JSON, newest first; problems go to `err`. A server may run on the
/// file meanwhile: each side waits out the other's writes. Returns the exit status, 0 when done
/// and 1 when it failed (an unknown translation id included).
int RunOperatorCommand(const OperatorCommand& command, const ServerConfig& config,
                       std::ostream& out, std::ostream& err);

} // namespace server
