// Fuzz target: a line's existing translation, as the app reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/ExistTranslate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::ExistTranslateReply>({data, size});
    return 0;
}
