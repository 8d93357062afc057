/*
 * Checks the WAV decoder against byte strings built here chunk by chunk. The helpers write
 * little-endian fields, wrap bodies in chunks with the RIFF pad byte, and build a fmt chunk from
 * an editable Fmt. Fmt derives its block size and byte rate from its other fields unless a case
 * sets them, and riff wraps the chunks in a header of the right size. complaint turns a decode
 * failure into its text, so each case names the part of the message it expects. Accepted files are
 * 16-bit mono PCM with other chunks around them, and file failures carry the path.
 */
#include "core/sound/audio_backend.h"
#include "core/sound/wav_reader.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace lumora {
namespace {

QByteArray le16(quint16 value) {
    QByteArray out(2, '\0');
    // Writes the low byte first whatever the host order: 0x1234 becomes the bytes 34 12.
    qToLittleEndian(value, out.data());
    return out;
}

QByteArray le32(quint32 value) {
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

/// A chunk with its header; odd bodies get their pad byte unless told not to.
QByteArray chunk(const char *id, const QByteArray &body, bool pad = true) {
    // The size field holds the body length without the pad byte: a 3-byte body gets size 3,
    // followed by one zero byte.
    QByteArray out = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (pad && body.size() % 2 != 0)
        out += '\0';
    return out;
}

struct Fmt {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    std::optional<quint16> blockAlign;
    std::optional<quint32> byteRate;
    QByteArray tail; ///< bytes after the 16 of the PCM layout
};

/// A fmt chunk of 16-bit mono PCM at 44.1 kHz, after `change` has altered its fields.
template <typename Change>
QByteArray fmt(Change change) {
    Fmt f;
    change(f);
    // Derived unless a case sets them: 1 channel at 16 bits gives a block size of 2, and 44100 * 2
    // gives a byte rate of 88200.
    const quint16 align = f.blockAlign.value_or(quint16(f.channels * f.bits / 8));
    const quint32 rate = f.byteRate.value_or(f.rate * align);
    // The fields follow the PCM fmt order; any tail follows the 16 bytes and counts in the chunk
    // size.
    return chunk("fmt ", le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(rate) + le16(align) + le16(f.bits) +
                             f.tail);
}

QByteArray fmt() {
    return fmt([](Fmt &) {});
}

// Eight bytes, which the accepting cases expect to read as four 16-bit frames.
const QByteArray kSamples = QByteArray::fromHex("01000200ffff0080");

QByteArray data(const QByteArray &samples = kSamples) { return chunk("data", samples); }

/// A whole file around `chunks`; the RIFF size is right unless `sizeDelta` says otherwise.
QByteArray riff(const QByteArray &chunks, int sizeDelta = 0) {
    // The RIFF size counts the WAVE tag plus the chunks, hence 4 plus their size; sizeDelta lets a
    // case misstate it.
    return "RIFF" + le32(quint32(4 + chunks.size() + sizeDelta)) + "WAVE" + chunks;
}

/// The reader's complaint, or nothing when it accepts the bytes.
std::optional<std::string> complaint(const QByteArray &bytes) {
    try {
        // The decoded result is discarded; only whether it throws, and with what text, matters.
        decodeWav(bytes);
    } catch (const AudioError &error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

TEST(WavReaderTest, AcceptsSixteenBitMonoPcmAroundOtherChunks) {
    struct Case {
        const char *name;
        QByteArray bytes;
        int sampleRate;
    };
    const Case cases[] = {
        {"plain", riff(fmt() + data()), 44100},
        {"other rate", riff(fmt([](Fmt &f) { f.rate = 22050; }) + data()), 22050},
        {"fmt with an empty extension", riff(fmt([](Fmt &f) { f.tail = le16(0); }) + data()), 44100},
        {"odd LIST chunk with its pad byte before the data", riff(fmt() + chunk("LIST", "abc") + data()), 44100},
        {"chunk after the data", riff(fmt() + data() + chunk("fact", le32(4))), 44100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PcmSound sound;
        // If the decode fails, the message shows the reader's own complaint.
        ASSERT_NO_THROW(sound = decodeWav(c.bytes)) << complaint(c.bytes).value_or("");
        EXPECT_EQ(sound.sampleRate, c.sampleRate);
        EXPECT_EQ(sound.samples, kSamples);
        EXPECT_EQ(sound.frameCount(), 4);
    }
}

TEST(WavReaderTest, RejectsWhatIsNotStrictlySixteenBitMonoPcm) {
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *says;
    };
    const QByteArray good = riff(fmt() + data());
    const Case cases[] = {
        {"empty", QByteArray(), "keine RIFF/WAVE-Datei"},
        {"big-endian RIFX", "RIFX" + good.mid(4), "keine RIFF/WAVE-Datei"},
        {"AVI form", good.left(8) + "AVI " + good.mid(12), "keine RIFF/WAVE-Datei"},
        {"truncated inside the data", good.left(good.size() - 3), "Datei abgeschnitten"},
        {"bytes after the RIFF chunk", good + "junk", "4 Bytes nach dem Ende"},
        {"data chunk longer than the file",
         riff(fmt() + "data" + le32(100) + kSamples), "Chunk „data“ mit 100 Bytes reicht über das Dateiende"},
        {"odd last chunk without its pad byte",
         riff(fmt() + data() + chunk("LIST", "abc", false)), "Chunk „LIST“ mit 3 Bytes reicht über das Dateiende"},
        {"half a chunk header at the end", riff(fmt() + data() + "LI"), "unvollständiger Chunk-Kopf"},
        {"float samples", riff(fmt([](Fmt &f) { f.tag = 3; f.bits = 32; }) + data()),
         "Formatkennung 3 ist kein unkomprimiertes PCM"},
        {"extensible format", riff(fmt([](Fmt &f) { f.tag = 0xFFFE; }) + data()), "Formatkennung 65534"},
        {"stereo", riff(fmt([](Fmt &f) { f.channels = 2; }) + data()), "2 Kanäle, erwartet wird Mono"},
        {"8-bit", riff(fmt([](Fmt &f) { f.bits = 8; }) + data()), "8 Bit je Sample"},
        {"24-bit", riff(fmt([](Fmt &f) { f.bits = 24; }) + data()), "24 Bit je Sample"},
        {"no sample rate", riff(fmt([](Fmt &f) { f.rate = 0; }) + data()), "Abtastrate 0 Hz"},
        {"block size of stereo", riff(fmt([](Fmt &f) { f.blockAlign = 4; }) + data()), "Blockgröße 4"},
        {"byte rate off by one", riff(fmt([](Fmt &f) { f.byteRate = 88201; }) + data()), "Byterate 88201"},
        {"short fmt chunk", riff(chunk("fmt ", fmt().mid(8, 14)) + data()), "fmt-Chunk hat 14 Bytes"},
        {"fmt with a non-empty extension", riff(fmt([](Fmt &f) { f.tail = le16(2); }) + data()),
         "Erweiterung von 2 Bytes"},
        {"data before fmt", riff(data() + fmt()), "data-Chunk vor dem fmt-Chunk"},
        {"no fmt and no data", riff(chunk("LIST", "abcd")), "fmt-Chunk fehlt"},
        {"no data", riff(fmt()), "data-Chunk fehlt"},
        {"empty data", riff(fmt() + data(QByteArray())), "data-Chunk ist leer"},
        {"half a sample", riff(fmt() + data("abc")), "3 Bytes ist keine ganze Zahl von Samples"},
        {"second fmt", riff(fmt() + fmt() + data()), "zweiter fmt-Chunk"},
        {"second data", riff(fmt() + data() + data()), "zweiter data-Chunk"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> said = complaint(c.bytes);
        ASSERT_TRUE(said.has_value());
        EXPECT_THAT(*said, HasSubstr(c.says));
    }
}

TEST(WavReaderTest, FileFailuresNameTheFile) {
    test::TempDir dir;
    // Paths inside the temporary directory; missing.wav is never written.
    const QString broken = dir.file(u"broken.wav"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(riff(fmt([](Fmt &f) { f.channels = 2; }) + data()));
    file.close();
    const QString missing = dir.file(u"missing.wav"_s);

    try {
        loadWav(broken);
        ADD_FAILURE() << "a stereo file was accepted";
    } catch (const AudioError &error) {
        // The path comes first, followed by the same text the decoder gives for stereo.
        EXPECT_EQ(QString::fromUtf8(error.what()), broken + u": 2 Kanäle, erwartet wird Mono"_s);
    }
    try {
        loadWav(missing);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const AudioError &error) {
        // Only the prefix is fixed; the reason that follows it is left open.
        EXPECT_THAT(std::string(error.what()), StartsWith(QString(missing + u" nicht lesbar: "_s).toStdString()));
    }
}

} // namespace
} // namespace lumora
