// Fuzz target: the login reply, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/GetUserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::GetUserInfoReply>({data, size});
    return 0;
}
