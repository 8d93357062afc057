#pragma once

#include "core/sound/audio_backend.h"
#include "core/sound/wav_reader.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QHash>
#include <QObject>

#include <memory>

class QAudioSink;

namespace lumora {

/// The decoded effects by asset path, filled once at start.
using SoundBank = QHash<QString, PcmSound>;

/// An effect player that streams decoded samples from memory into a
/// QAudioSink. Playing needs no file, no decoder and no cache, so a start
/// never waits on anything but the output itself. The sink follows the
/// system's default output: when that changes, the next effect opens the new
/// one. After an effect the sink idles with its stream open until the next.
class SinkSoundPlayer final : public QObject, public SoundPlayer {
public:
    SinkSoundPlayer(QString id, std::shared_ptr<const SoundBank> bank, QObject *parent = nullptr);
    ~SinkSoundPlayer() override;

    QString playerId() const override { return _id; }
    QFuture<void> stop() override;
    QFuture<void> play(const QString &asset, double volume) override;
    QFuture<void> release() override;

    /// From the start of an effect until its last sample has been handed to
    /// the output, or it was stopped.
    bool isPlaying() const;

private:
    void closeSink();

    QString _id;
    std::shared_ptr<const SoundBank> _bank;
    /// Declared before the sink, which reads from it until it is gone.
    QBuffer _source;
    std::unique_ptr<QAudioSink> _sink;
    QAudioDevice _device;
    bool _released = false;
};

} // namespace lumora
