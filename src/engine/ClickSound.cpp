/*
 * Synthesises a short click as a WAV, stores it in the cache folder and plays it through
 * QSoundEffect. Play() counts the click and calls EnsurePlayer(), which sets up the file and the
 * player on first use. Where no player is made, clicks are counted but silent.
 */
#include "engine/ClickSound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>
#include <cmath>

namespace engine {

ClickSound::ClickSound() = default;
ClickSound::~ClickSound() = default;

QByteArray ClickSound::MakeClickWav() {
    constexpr int kRate = 22050;
    // Integer division gives 551 samples, so the PCM data takes 1102 bytes.
    constexpr int kSamples = kRate * 25 / 1000; // 25 ms
    QByteArray pcm(kSamples * 2, Qt::Uninitialized);
    for (int i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // After 25 ms the envelope is down to about exp(-5.5) = 0.004, so the tone ends near
        // silence instead of being cut off with a pop.
        const double envelope = std::exp(-t * 220.0);
        const auto sample =
            static_cast<qint16>(std::lround(9000.0 * envelope * std::sin(2.0 * M_PI * 1800.0 * t)));
        qToLittleEndian(sample, pcm.data() + i * 2);
    }
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data header and the samples, here 36 + 1102 = 1138.
    put32(static_cast<quint32>(36 + pcm.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    // Bytes per second, 22050 x 2 = 44100, followed by bytes per frame and bits per sample. All
    // three must change together with the sample format.
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(static_cast<quint32>(pcm.size()));
    wav.append(pcm);
    return wav;
}

void ClickSound::EnsurePlayer() {
    if (mTriedPlayer) {
        return;
    }
    // Set before the early return, so a headless run does not repeat the attempt on every click.
    mTriedPlayer = true;
    // Headless runs (tests, screenshots) have no one to hear the click and often no audio stack.
    if (QGuiApplication::platformName() == "offscreen" ||
        QGuiApplication::platformName() == "minimal") {
        return;
    }
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/click.wav";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An existing file is reused as it is, so a change to MakeClickWav() is not heard until the
    // cached file is deleted.
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write(MakeClickWav());
        file.close();
    }
    mPlayer = std::make_unique<QSoundEffect>();
    mPlayer->setSource(QUrl::fromLocalFile(path));
    mPlayer->setVolume(0.6f);
}

void ClickSound::Play() {
    if (!mEnabled) {
        return;
    }
    ++mPlayCount;
    EnsurePlayer();
    if (mPlayer) {
        mPlayer->play();
    }
}

} // namespace engine
