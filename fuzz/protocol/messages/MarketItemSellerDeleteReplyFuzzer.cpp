// Fuzz target: the answer to a deletion, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemSellerDelete.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemSellerDeleteReply>({data, size});
    return 0;
}
