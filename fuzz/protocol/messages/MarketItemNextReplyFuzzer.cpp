// Fuzz target: a step of the buyer's walk, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemNext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemNextReply>({data, size});
    return 0;
}
