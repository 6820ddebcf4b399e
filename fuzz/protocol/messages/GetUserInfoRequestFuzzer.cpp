// Fuzz target: the login request, as the server reads it.
#include "fuzz/protocol/MessageContract.h"
#include "protocol/messages/GetUserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using protocol::messages::GetUserInfoRequest;
    fuzz::CheckMessageReader<GetUserInfoRequest>({data, size});

    // The server answers an older client by its version alone, read from a copy of the reader.
    protocol::Reader in({data, size});
    const std::optional<std::int32_t> version = GetUserInfoRequest::ReadVersion(in);
    fuzz::Check(in.Remaining() == size, "reading the version leaves the caller's reader alone");
    if (const auto request = GetUserInfoRequest::Read(in)) {
        fuzz::Check(version == request->version, "the version alone is the request's version");
    }
    return 0;
}
