// Fuzz target: an offer's info form, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemInfoReply>({data, size});
    return 0;
}
