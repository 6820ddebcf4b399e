// Fuzz target: the arena's vote, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/TeamsLike.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::TeamsLike>({data, size});
    return 0;
}
