#pragma once
// The app's one sound: a short click the project generates itself (a few milliseconds of a decaying
// tone written as a WAV file once). Silent where there is no audio device.
#include <QObject>
#include <memory>

class QSoundEffect;

namespace engine {

class ClickSound {
public:
    ClickSound();
    ~ClickSound();

    /// Plays the click once when enabled.
    void Play();
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }
    /// Clicks played so far (what a test checks instead of listening).
    int PlayCount() const { return mPlayCount; }

    /// The bytes of the click as a 16-bit mono PCM WAV file.
    static QByteArray MakeClickWav();

private:
    void EnsurePlayer();
    std::unique_ptr<QSoundEffect> mPlayer;
    bool mEnabled = true;
    bool mTriedPlayer = false;
    int mPlayCount = 0;
};

} // namespace engine
