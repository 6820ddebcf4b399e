// Fuzz target: the server's error answer, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/BadCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::BadCommand>({data, size});
    return 0;
}
