// Fuzz target: the add form, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemAdd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemAddRequest>({data, size});
    return 0;
}
