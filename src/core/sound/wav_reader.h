#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

/// A decoded sound: 16-bit signed little-endian mono samples at `sampleRate`,
/// the one layout the shipped sounds use and the players are built for.
struct PcmSound {
    int sampleRate = 0;
    QByteArray samples;

    qsizetype frameCount() const { return samples.size() / 2; }
};

/// Decodes an uncompressed 16-bit mono RIFF/WAVE file. Anything else, and
/// any chunk whose size does not fit the file, fails with an AudioError
/// that says what is wrong; nothing is guessed or repaired.
PcmSound decodeWav(const QByteArray &bytes);

/// Reads and decodes the file at `path` (a directory path or a ":/" resource).
/// Failures name the file.
PcmSound loadWav(const QString &path);

} // namespace lumora
