#include "core/sound/sink_sound_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString sinkErrorText(QAudio::Error error) {
    switch (error) {
    case QAudio::OpenError: return u"Audioausgabe lässt sich nicht öffnen"_s;
    case QAudio::IOError: return u"Schreibfehler der Audioausgabe"_s;
    case QAudio::UnderrunError: return u"Audioausgabe unterbrochen"_s;
    case QAudio::FatalError: return u"Audioausgabe nicht verfügbar"_s;
    case QAudio::NoError: break;
    }
    return u"Audioausgabe nicht gestartet"_s;
}

} // namespace

SinkSoundPlayer::SinkSoundPlayer(QString id, std::shared_ptr<const SoundBank> bank, QObject *parent)
    : QObject(parent), _id(std::move(id)), _bank(std::move(bank)) {}

SinkSoundPlayer::~SinkSoundPlayer() { closeSink(); }

void SinkSoundPlayer::closeSink() {
    if (!_sink)
        return;
    // Qt's PulseAudio sink runs pending events while it is destroyed; one of
    // them can be its own feeding step, which must find it stopped rather
    // than active without a stream.
    _sink->stop();
    _sink.reset();
}

QFuture<void> SinkSoundPlayer::stop() {
    if (_sink)
        _sink->stop();
    return QtFuture::makeReadyFuture();
}

QFuture<void> SinkSoundPlayer::play(const QString &asset, double volume) {
    if (_released)
        return audioFailure(u"Player "_s + _id + u" ist freigegeben"_s);
    const auto sound = _bank->constFind(asset);
    if (sound == _bank->cend())
        return audioFailure(asset + u" ist nicht geladen"_s);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return audioFailure(u"kein Audioausgabegerät gefunden"_s);

    if (!_sink || _device != device || _sink->format().sampleRate() != sound->sampleRate) {
        closeSink();
        QAudioFormat format;
        format.setSampleRate(sound->sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        _sink = std::make_unique<QAudioSink>(device, format);
        _device = device;
    }
    _sink->stop();
    _source.close();
    // Shares the decoded bytes; nothing is copied per play.
    _source.setData(sound->samples);
    _source.open(QIODevice::ReadOnly);
    _sink->setVolume(volume);
    _sink->start(&_source);
    if (_sink->error() != QAudio::NoError || _sink->state() == QAudio::StoppedState) {
        const QAudio::Error error = _sink->error();
        // The next effect opens the output anew.
        closeSink();
        return audioFailure(sinkErrorText(error));
    }
    return QtFuture::makeReadyFuture();
}

bool SinkSoundPlayer::isPlaying() const {
    if (!_sink)
        return false;
    // Idle before the end is an underrun on a busy machine; the effect goes on.
    return _sink->state() == QAudio::ActiveState || (_sink->state() == QAudio::IdleState && !_source.atEnd());
}

QFuture<void> SinkSoundPlayer::release() {
    _released = true;
    closeSink();
    _source.close();
    return QtFuture::makeReadyFuture();
}

} // namespace lumora
