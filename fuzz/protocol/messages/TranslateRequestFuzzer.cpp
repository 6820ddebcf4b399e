// Fuzz target: a translation, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/Translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::TranslateRequest>({data, size});
    return 0;
}
