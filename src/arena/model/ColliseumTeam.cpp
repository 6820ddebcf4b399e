#include "arena/model/ColliseumTeam.h"

qint64 HeroMask(int heroId) {
    // Shifting an unsigned one keeps bit 63 defined; the mask is signed on the wire and in the
    // settings store.
    return static_cast<qint64>(quint64{1} << (static_cast<unsigned>(heroId) % 64));
}
