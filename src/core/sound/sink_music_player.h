#pragma once

#include "core/sound/audio_backend.h"
#include "core/sound/wav_reader.h"

#include <QAudioDevice>
#include <QIODevice>
#include <QObject>

#include <memory>

class QAudioSink;

namespace lumora {

/// Reads a decoded sound over and over without end, so the sink never sees
/// a seam other than the one the file itself has.
class LoopingSource final : public QIODevice {
public:
    explicit LoopingSource(QByteArray samples, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray _samples;
    qsizetype _position = 0;
};

/// The background loop, decoded into memory and streamed into a QAudioSink
/// on the output that was the default when it was made. Pausing suspends
/// the sink, so resuming continues where the loop stood.
class SinkMusicPlayer final : public QObject, public MusicPlayer {
public:
    SinkMusicPlayer(QString id, const PcmSound &music, const QAudioDevice &device, double volume,
                    QObject *parent = nullptr);
    ~SinkMusicPlayer() override;

    QString playerId() const override { return _id; }
    void setVolume(double volume) override;
    void resume() override;
    void pause() override;
    QFuture<void> release() override;

    /// Started and neither paused nor released.
    bool isPlaying() const;

private:
    void closeSink();

    QString _id;
    /// Declared before the sink, which reads from it until it is gone.
    LoopingSource _source;
    std::unique_ptr<QAudioSink> _sink;
};

} // namespace lumora
