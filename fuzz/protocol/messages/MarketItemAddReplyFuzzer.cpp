// Fuzz target: the outcome of a listing or change, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemAdd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemAddReply>({data, size});
    return 0;
}
