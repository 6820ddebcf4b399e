// Fuzz target: the six requests about one offer (slot and unique id), as the server reads them.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/RequestShapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace protocol::messages;
    fuzz::CheckMessageReader<MarketItemNextRequest>({data, size});
    fuzz::CheckMessageReader<MarketItemInfoRequest>({data, size});
    fuzz::CheckMessageReader<MarketItemRequest>({data, size});
    fuzz::CheckMessageReader<MarketItemEditRequest>({data, size});
    fuzz::CheckMessageReader<MarketItemSellerUpRequest>({data, size});
    fuzz::CheckMessageReader<MarketItemSellerDeleteRequest>({data, size});
    return 0;
}
