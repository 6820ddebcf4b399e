/*
 * Turns a research level correction into a frame and back. `Write` and `Read` walk the same table
 * of member pointers for the ten whole-number fields, so their order cannot drift apart; the
 * fields around the table are listed by hand and must be kept in step in both. The prerequisites
 * follow their count, and the technolabes close the message.
 */
#include "protocol/messages/AcademyItemFix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <tuple>

namespace protocol::messages {

namespace {

/// The whole-number fields between the value and the prerequisites, in their wire order.
constexpr std::array CountFields{
    &AcademyItemFixRequest::academyLevel, &AcademyItemFixRequest::food,
    &AcademyItemFixRequest::stone,        &AcademyItemFixRequest::wood,
    &AcademyItemFixRequest::ore,          &AcademyItemFixRequest::gold,
    &AcademyItemFixRequest::archaicTomes, &AcademyItemFixRequest::anima,
    &AcademyItemFixRequest::might,        &AcademyItemFixRequest::timeSeconds,
};

/// Bytes of one prerequisite on the wire.
constexpr std::size_t PrerequisiteBytes = 12;

} // namespace

bool AcademyItemFixRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(pageType);
    out.WriteInt32(nameId);
    out.WriteInt32(levelIndex);
    out.WriteFloat(value);
    for (const auto field : CountFields) {
        out.WriteInt32(this->*field);
    }
    // The cap keeps the cast within 32 bits and never sends a wrong count: 65535 prerequisites of
    // 12 bytes overflow the payload, so the writer fails first. The other sixteen 32-bit values
    // take 64 bytes, which leaves room for (65535 - 64) / 12 = 5455 prerequisites.
    out.WriteInt32(
        static_cast<std::int32_t>(std::min<std::size_t>(prerequisites.size(), MaxPayloadSize)));
    for (const AcademyItemFixPrerequisite& prerequisite : prerequisites) {
        out.WriteInt32(prerequisite.pageType);
        out.WriteInt32(prerequisite.nameId);
        out.WriteInt32(prerequisite.level);
    }
    out.WriteInt32(technolabes);
    return out.Finish();
}

std::optional<AcademyItemFixRequest> AcademyItemFixRequest::Read(Reader& in) {
    AcademyItemFixRequest request;
    const auto readPage = in.ReadInt32();
    const auto readName = in.ReadInt32();
    const auto readLevel = in.ReadInt32();
    const auto readValue = in.ReadFloat();
    // One check after four reads is enough, because a failed reader keeps failing.
    if (!readPage || !readName || !readLevel || !readValue) {
        return std::nullopt;
    }
    request.pageType = *readPage;
    request.nameId = *readName;
    request.levelIndex = *readLevel;
    request.value = *readValue;
    for (const auto field : CountFields) {
        const auto readCount = in.ReadInt32();
        if (!readCount) {
            return std::nullopt;
        }
        request.*field = *readCount;
    }
    const auto readPrerequisites = in.ReadInt32();
    // A negative count must stop here: converted to std::size_t, -1 would become a huge loop
    // bound. `Fail` leaves the reader failed, as a missing field does.
    if (readPrerequisites && *readPrerequisites < 0) {
        in.Fail("prerequisite count " + std::to_string(*readPrerequisites));
    }
    // Catches both a missing and a negative count, so the dereference below has a value.
    if (in.Failed()) {
        return std::nullopt;
    }
    // The count comes from outside: reserve no more than the payload can hold.
    const auto count = static_cast<std::size_t>(*readPrerequisites);
    // A claimed count of 1000000 with 40 bytes left reserves 40 / 12 = 3 entries.
    request.prerequisites.reserve(std::min(count, in.Remaining() / PrerequisiteBytes));
    for (std::size_t i = 0; i < count; ++i) {
        const auto readParentPage = in.ReadInt32();
        const auto readParentName = in.ReadInt32();
        const auto readParentLevel = in.ReadInt32();
        // Also ends the loop for a count larger than the payload, at the first field that is
        // missing.
        if (!readParentPage || !readParentName || !readParentLevel) {
            return std::nullopt;
        }
        request.prerequisites.push_back({*readParentPage, *readParentName, *readParentLevel});
    }
    const auto readTechnolabes = in.ReadInt32();
    if (!readTechnolabes) {
        return std::nullopt;
    }
    request.technolabes = *readTechnolabes;
    return request;
}

bool AcademyItemFixRequest::operator==(const AcademyItemFixRequest& other) const {
    const auto fields = [](const AcademyItemFixRequest& r) {
        return std::tie(r.pageType, r.nameId, r.levelIndex, r.academyLevel, r.food, r.stone, r.wood,
                        r.ore, r.gold, r.archaicTomes, r.anima, r.might, r.timeSeconds,
                        r.prerequisites, r.technolabes);
    };
    // The value is kept out of the tie because float comparison would call a NaN unequal to
    // itself. By bits, 0.0 and -0.0 differ.
    return std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(other.value) &&
           fields(*this) == fields(other);
}

} // namespace protocol::messages
