/*
 * Decodes a RIFF/WAVE file held in memory into its sample rate and raw 16-bit mono sample bytes.
 * It accepts only uncompressed PCM and throws AudioError with a reason for anything else.
 * decodeWav walks the chunks in order, reads fmt through readFormat and accepts data only after
 * fmt; loadWav reads the whole file and puts the path in front of any error.
 */
#include "core/sound/wav_reader.h"

#include "core/sound/audio_backend.h"

#include <QFile>
#include <QtEndian>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;

[[noreturn]] void reject(const QString &why) { throw AudioError(why); }

// Reads little-endian fields at byte offsets without checking the bounds, so callers check the
// range first.
struct Reader {
    const QByteArray &bytes;

    quint16 u16(qsizetype at) const {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
    }
    quint32 u32(qsizetype at) const {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
    }
    QString tag(qsizetype at) const { return QString::fromLatin1(bytes.mid(at, 4)); }
};

struct Format {
    int sampleRate = 0;
};

Format readFormat(const Reader &r, qsizetype body, quint32 size) {
    // 16 bytes is the PCM layout; some writers add an empty extension (18).
    if (size != 16 && size != 18)
        reject(u"fmt-Chunk hat %1 Bytes, erwartet werden 16"_s.arg(size));
    // The 18-byte form is accepted only when its extension size field is zero.
    if (size == 18 && r.u16(body + 16) != 0)
        reject(u"fmt-Chunk trägt eine Erweiterung von %1 Bytes"_s.arg(r.u16(body + 16)));
    const quint16 tag = r.u16(body);
    if (tag != kFormatPcm)
        reject(u"Formatkennung %1 ist kein unkomprimiertes PCM"_s.arg(tag));
    const quint16 channels = r.u16(body + 2);
    if (channels != 1)
        reject(u"%1 Kanäle, erwartet wird Mono"_s.arg(channels));
    const quint16 bits = r.u16(body + 14);
    if (bits != 16)
        reject(u"%1 Bit je Sample, erwartet werden 16"_s.arg(bits));
    const quint32 rate = r.u32(body + 4);
    // Checked before the byte rate, so rate * 2 stays well below the 32-bit limit.
    if (rate < kMinSampleRate || rate > kMaxSampleRate)
        reject(u"Abtastrate %1 Hz wird nicht unterstützt"_s.arg(rate));
    const quint16 blockAlign = r.u16(body + 12);
    const quint32 byteRate = r.u32(body + 8);
    // Each 16-bit mono frame is 2 bytes, so e.g. 44100 Hz needs block align 2 and byte rate 88200.
    if (blockAlign != 2 || byteRate != rate * 2)
        reject(u"Blockgröße %1 und Byterate %2 passen nicht zu 16 Bit Mono bei %3 Hz"_s.arg(blockAlign)
                   .arg(byteRate)
                   .arg(rate));
    return Format{static_cast<int>(rate)};
}

} // namespace

PcmSound decodeWav(const QByteArray &bytes) {
    const Reader r{bytes};
    if (bytes.size() < 12 || r.tag(0) != u"RIFF"_s || r.tag(8) != u"WAVE"_s)
        reject(u"keine RIFF/WAVE-Datei"_s);
    // The RIFF size counts everything after its own 8-byte header; e.g. a 1,000-byte file must
    // state exactly 992.
    const qint64 riffEnd = qint64(r.u32(4)) + 8;
    if (riffEnd > bytes.size())
        reject(u"Datei abgeschnitten: RIFF nennt %1 Bytes, vorhanden sind %2"_s.arg(riffEnd).arg(bytes.size()));
    if (riffEnd < bytes.size())
        reject(u"%1 Bytes nach dem Ende des RIFF-Chunks"_s.arg(bytes.size() - riffEnd));

    std::optional<Format> format;
    std::optional<PcmSound> sound;
    for (qint64 at = 12; at < riffEnd;) {
        if (riffEnd - at < 8)
            reject(u"unvollständiger Chunk-Kopf bei Byte %1"_s.arg(at));
        const QString id = r.tag(at);
        const quint32 size = r.u32(at + 4);
        const qint64 body = at + 8;
        // Every chunk is padded to an even length, the last one too.
        const qint64 next = body + qint64(size) + (size % 2);
        // This also catches a missing pad byte after a final odd-sized chunk.
        if (next > riffEnd)
            reject(u"Chunk „%1“ mit %2 Bytes reicht über das Dateiende"_s.arg(id).arg(size));
        if (id == u"fmt "_s) {
            if (format)
                reject(u"zweiter fmt-Chunk"_s);
            format = readFormat(r, body, size);
        } else if (id == u"data"_s) {
            if (!format)
                reject(u"data-Chunk vor dem fmt-Chunk"_s);
            if (sound)
                reject(u"zweiter data-Chunk"_s);
            if (size == 0)
                reject(u"data-Chunk ist leer"_s);
            if (size % 2 != 0)
                reject(u"data-Chunk mit %1 Bytes ist keine ganze Zahl von Samples"_s.arg(size));
            sound = PcmSound{format->sampleRate, bytes.mid(body, size)};
        }
        // Other chunks (LIST, fact, cue …) carry nothing the players need.
        at = next;
    }
    if (!format)
        reject(u"fmt-Chunk fehlt"_s);
    if (!sound)
        reject(u"data-Chunk fehlt"_s);
    return *sound;
}

PcmSound loadWav(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AudioError(path + u" nicht lesbar: "_s + file.errorString());
    try {
        return decodeWav(file.readAll());
    } catch (const AudioError &error) {
        // Rethrown with the path in front, so the log names the file that failed.
        throw AudioError(path + u": "_s + QString::fromUtf8(error.what()));
    }
}

} // namespace lumora
