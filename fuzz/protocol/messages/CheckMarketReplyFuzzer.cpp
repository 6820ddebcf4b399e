// Fuzz target: the exchange poll's reply, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/CheckMarket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::CheckMarketReply>({data, size});
    return 0;
}
