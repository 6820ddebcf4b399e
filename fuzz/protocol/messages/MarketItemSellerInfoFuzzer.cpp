// Fuzz target: one offer of the seller's list, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemSeller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemSellerInfo>({data, size});
    return 0;
}
