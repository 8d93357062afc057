/*
 * Streams an in-memory mono 16-bit sound into a QAudioSink without end. LoopingSource hands out
 * the sample bytes and wraps its read position back to the start, and SinkMusicPlayer starts the
 * sink on that source, suspends and resumes it, and destroys the sink before the source. Resume
 * starts a stopped sink and continues a suspended one; pause suspends only a running or idle one.
 */
#include "core/sound/sink_music_player.h"

#include "core/sound/sound_log.h"

#include <QAudioFormat>
#include <QAudioSink>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

LoopingSource::LoopingSource(QByteArray samples, QObject *parent) : QIODevice(parent), _samples(std::move(samples)) {}

qint64 LoopingSource::bytesAvailable() const {
    // Endless; the sink asks for one period at a time.
    return _samples.isEmpty() ? QIODevice::bytesAvailable() : std::numeric_limits<int>::max();
}

qint64 LoopingSource::readData(char *data, qint64 maxSize) {
    if (_samples.isEmpty())
        return 0;
    qint64 written = 0;
    while (written < maxSize) {
        // A chunk reaches at most the end of the samples, then the position wraps; e.g. 10 bytes
        // at position 8 with maxSize 5 copy 2, then 3, and stop at position 3.
        const qint64 chunk = std::min<qint64>(maxSize - written, _samples.size() - _position);
        std::memcpy(data + written, _samples.constData() + _position, size_t(chunk));
        written += chunk;
        _position = (_position + chunk) % _samples.size();
    }
    return written;
}

SinkMusicPlayer::SinkMusicPlayer(QString id, const PcmSound &music, const QAudioDevice &device, double volume,
                                 QObject *parent)
    : QObject(parent), _id(std::move(id)), _source(music.samples) {
    QAudioFormat format;
    format.setSampleRate(music.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setVolume(volume);
    // Unbuffered, so QIODevice keeps no read-ahead buffer of its own for this endless stream.
    _source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

SinkMusicPlayer::~SinkMusicPlayer() { closeSink(); }

void SinkMusicPlayer::closeSink() {
    if (!_sink)
        return;
    // Stopped first: Qt's PulseAudio sink runs pending events while it is
    // destroyed, and its own feeding step must not find it active.
    _sink->stop();
    _sink.reset();
}

void SinkMusicPlayer::setVolume(double volume) {
    if (_sink)
        _sink->setVolume(volume);
}

void SinkMusicPlayer::resume() {
    if (!_sink)
        return;
    // A suspended sink continues where the loop stood; a stopped one starts reading from the
    // source's current position.
    if (_sink->state() == QAudio::SuspendedState) {
        _sink->resume();
    } else if (_sink->state() == QAudio::StoppedState) {
        _sink->start(&_source);
        if (_sink->error() != QAudio::NoError)
            qCDebug(lumoraSound).noquote() << u"Musik nicht verfügbar: Audioausgabe lässt sich nicht öffnen"_s;
    }
}

void SinkMusicPlayer::pause() {
    if (_sink && (_sink->state() == QAudio::ActiveState || _sink->state() == QAudio::IdleState))
        _sink->suspend();
}

QFuture<void> SinkMusicPlayer::release() {
    closeSink();
    return QtFuture::makeReadyFuture();
}

bool SinkMusicPlayer::isPlaying() const {
    // The loop never ends, so idle is only an underrun on a busy machine.
    return _sink && (_sink->state() == QAudio::ActiveState || _sink->state() == QAudio::IdleState);
}

} // namespace lumora
