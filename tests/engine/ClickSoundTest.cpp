/*
 * Checks that plays count only while the sound is enabled, which it is from the start, and that
 * the generated clip has a 44-byte WAVE header whose sizes agree with its data.
 */
#include "engine/ClickSound.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using engine::ClickSound;

TEST(ClickSound, CountsPlaysOnlyWhileEnabled) {
    ClickSound click;
    click.Play();
    click.SetEnabled(false);
    click.Play();
    click.SetEnabled(true);
    click.Play();
    EXPECT_EQ(click.PlayCount(), 2);
}

TEST(ClickSound, TheClipIsAWellFormedMonoPcmWave) {
    const QByteArray wav = ClickSound::MakeClickWav();
    ASSERT_GT(wav.size(), 44);
    // WAVE fields are little-endian, whatever the host's byte order.
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes.
    EXPECT_EQ(u32(4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1) << "PCM";
    EXPECT_EQ(u16(22), 1) << "mono";
    EXPECT_EQ(u16(34), 16) << "bits per sample";
    EXPECT_EQ(u32(28), u32(24) * 2) << "byte rate of 16-bit mono";
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(40), static_cast<quint32>(wav.size() - 44));
}

} // namespace
