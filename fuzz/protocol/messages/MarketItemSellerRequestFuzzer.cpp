// Fuzz target: the seller list's cursor, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemSeller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemSellerRequest>({data, size});
    return 0;
}
