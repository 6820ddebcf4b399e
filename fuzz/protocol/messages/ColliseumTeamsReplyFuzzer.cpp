// Fuzz target: the arena's answer, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/ColliseumTeams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::ColliseumTeamsReply>({data, size});
    return 0;
}
