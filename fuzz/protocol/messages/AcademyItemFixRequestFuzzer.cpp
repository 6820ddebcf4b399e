// Fuzz target: a research correction, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/AcademyItemFix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckMessageReader<protocol::messages::AcademyItemFixRequest>({data, size});
    return 0;
}
