// Fuzz target: the exchange poll, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/CheckMarket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::CheckMarketRequest>({data, size});
    return 0;
}
