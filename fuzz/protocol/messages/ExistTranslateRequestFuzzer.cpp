// Fuzz target: the question for a line's existing translation, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/ExistTranslate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::ExistTranslateRequest>({data, size});
    return 0;
}
