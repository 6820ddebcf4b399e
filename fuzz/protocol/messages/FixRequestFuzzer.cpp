// Fuzz target: a report of wrong data, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/Fix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::FixRequest>({data, size});
    return 0;
}
