// Fuzz target: the view form, as the app reads it in the replies to viewing and to editing.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/MarketItemView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::MarketItemReply>({data, size});
    fuzz::CheckMessageReader<protocol::messages::MarketItemEditReply>({data, size});
    return 0;
}
