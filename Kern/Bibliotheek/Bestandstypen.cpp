/*
 * Finds the MIME type of a name's extension in one table and compares the first bytes of the data
 * with the marks of that type. mimeSoort is the base: the questions about a name and the check of
 * the content go through it, while the file filter reads the same rows. The content checks stop at
 * the opening bytes, so a file that passes can still be damaged further on. Making a name fit for
 * the disk is a separate walk over its characters.
 */
#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Type {
    QStringView extensie;
    QStringView mime;
};

// kloptInhoud branches on the MIME type, so "aac" is checked as "m4a" is, and a row with a new
// type needs a branch there or its files are refused. Extensions stand in lower case because
// mimeSoort lowers the suffix first.
constexpr std::array tabel{
    Type{u"pdf", u"application/pdf"}, Type{u"m4a", u"audio/mp4"},   Type{u"mp4", u"audio/mp4"},
    Type{u"aac", u"audio/mp4"},       Type{u"mp3", u"audio/mpeg"},  Type{u"wav", u"audio/wav"},
    Type{u"aif", u"audio/aiff"},      Type{u"aiff", u"audio/aiff"}, Type{u"caf", u"audio/x-caf"},
};

// The start of an MP4 (ISO media) file: the type of its first box.
bool isMp4(QByteArrayView data) {
    if (data.size() < 8)
        return false;
    // Bytes 0 to 3 hold the length of the box and are not checked; bytes 4 to 7 hold its type.
    const QByteArrayView soort = data.sliced(4, 4);
    for (const char* doos : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"})
        if (soort == QByteArrayView(doos))
            return true;
    return false;
}

// An MPEG audio frame header (MP3, and ADTS, the frame of bare AAC): eleven set sync bits and a layer
// that is not the reserved one.
bool isMpegFrame(QByteArrayView data) {
    if (data.size() < 2)
        return false;
    const auto tweede = static_cast<unsigned char>(data[1]);
    // Second byte 0xFB passes: its top three bits are set and 0xFB & 0x06 is 0x02. 0xF1 has layer
    // bits 0 and fails here; isAdts takes it.
    return static_cast<unsigned char>(data[0]) == 0xFF && (tweede & 0xE0) == 0xE0 && (tweede & 0x06) != 0;
}

// The mask 0xF6 leaves out bits 0x08 and 0x01, so 0xF1 and 0xF9 both give 0xF0. An MP3 byte 0xFB
// gives 0xF2 and fails.
bool isAdts(QByteArrayView data) {
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0xFF &&
           (static_cast<unsigned char>(data[1]) & 0xF6) == 0xF0;
}

// A chunk of four letters at the start and its form eight bytes on: "RIFF" … "WAVE".
bool isVorm(QByteArrayView data, QByteArrayView soort, std::initializer_list<const char*> vormen) {
    if (data.size() < 12 || !data.startsWith(soort))
        return false;
    for (const char* vorm : vormen)
        if (data.sliced(8, 4) == QByteArrayView(vorm))
            return true;
    return false;
}

} // namespace

namespace Bestandstypen {

bool isPdf(QByteArrayView data) {
    // The minimum is needed because first() may not ask for more bytes than there are.
    return data.first(std::min<qsizetype>(data.size(), 1024)).contains("%PDF-");
}

bool kloptInhoud(const QString& naam, QByteArrayView data) {
    // An empty optional equals none of the types below, so an unknown extension falls through to
    // false.
    const std::optional<QString> mime = mimeSoort(naam);
    if (mime == u"application/pdf"_s)
        return isPdf(data);
    // A tag may precede the frames of MP3 and of bare AAC.
    const bool id3 = data.startsWith("ID3");
    if (mime == u"audio/mp4"_s)
        return isMp4(data) || isAdts(data) || id3;
    if (mime == u"audio/mpeg"_s)
        return isMpegFrame(data) || id3;
    if (mime == u"audio/wav"_s)
        return isVorm(data, "RIFF", {"WAVE"}) || isVorm(data, "RF64", {"WAVE"}) ||
               isVorm(data, "BW64", {"WAVE"});
    if (mime == u"audio/aiff"_s)
        return isVorm(data, "FORM", {"AIFF", "AIFC"});
    if (mime == u"audio/x-caf"_s)
        return data.startsWith("caff");
    return false;
}

std::optional<QString> mimeSoort(const QString& naam) {
    // Only the part after the last dot counts: "lied.MP3" gives "mp3", "a.pdf.txt" gives "txt".
    const QString extensie = QFileInfo(naam).suffix().toLower();
    for (const Type& type : tabel)
        if (type.extensie == extensie)
            return type.mime.toString();
    return std::nullopt;
}

bool isWerkbestand(const QString& naam) {
    return mimeSoort(naam).has_value();
}

bool isGeluid(const QString& naam) {
    return mimeSoort(naam).value_or(QString()).startsWith(u"audio/"_s);
}

std::optional<QString> inhoudsbezwaar(const QString& naam, QByteArrayView data) {
    if (kloptInhoud(naam, data))
        return std::nullopt;
    // A name outside the table also ends here, with the text about the pdf.
    return isGeluid(naam) ? u"is geen geluidsbestand, al heet het zo"_s : u"is geen pdf, al heet het zo"_s;
}

QStringList extensies() {
    QStringList uit;
    for (const Type& type : tabel)
        uit.append(type.extensie.toString());
    return uit;
}

QString kiesfilter() {
    QStringList patronen;
    for (const QString& extensie : extensies())
        patronen.append(u"*."_s + extensie);
    return u"Pdf en geluid ("_s + patronen.join(u' ') + u')';
}

QString veiligeNaam(const QString& naam) {
    qsizetype begin = 0;
    // Both separators count on every platform: in "a/b\c.pdf" begin ends at 4, leaving "c.pdf".
    for (qsizetype i = 0; i < naam.size(); ++i)
        if (naam[i] == u'/' || naam[i] == u'\\')
            begin = i + 1;
    QString uit;
    for (qsizetype i = begin; i < naam.size(); ++i) {
        const QChar c = naam[i];
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        // Tests the result, not the position, so a dot that follows a dropped control character
        // still counts as leading.
        if (uit.isEmpty() && (c == u'.' || c.isSpace()))
            continue;
        uit.append(c);
    }
    return uit.isEmpty() ? u"bestand"_s : uit;
}

} // namespace Bestandstypen
