/*
 * Formats durations and handles lesson attachments: their record in a document and a temporary
 * copy on disk. The media type decides the extension, and the id and name together decide the path
 * of the copy. `tijdelijkBestand` checks the id before it touches the disk, because the id becomes
 * a folder name.
 */
#include "Kern/Les.h"

#include "Kern/Bestandsfout.h"
#include "Kern/Getallen.h"
#include "Kern/Tijdwaarde.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString Les::duurTekst(double seconden) {
    const qint64 totaal = Getallen::afgerond(seconden);
    // The magnitude as unsigned, so that the most negative value has one too.
    const quint64 grootte = totaal < 0 ? 0 - static_cast<quint64>(totaal) : static_cast<quint64>(totaal);
    // Minutes are not split into hours, and seconds are padded to two digits: 65 gives "1:05", -75
    // gives "-1:15". The sign is set apart because the division works on the magnitude.
    return (totaal < 0 ? u"-"_s : QString()) + QString::number(grootte / 60) + u':' +
           QString::number(grootte % 60).rightJustified(2, u'0');
}

QString Les::Bijlage::bestandsextensie() const {
    static const QList<std::pair<QString, QString>> tabel = {
        {u"image/png"_s, u"png"_s},
        {u"application/pdf"_s, u"pdf"_s},
        {u"application/msword"_s, u"doc"_s},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s, u"docx"_s},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s, u"xlsx"_s},
        {u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_s, u"pptx"_s},
        {u"text/plain"_s, u"txt"_s},
        {u"audio/mpeg"_s, u"mp3"_s},
        {u"audio/mp4"_s, u"m4a"_s},
        {u"audio/x-m4a"_s, u"m4a"_s},
        {u"audio/wav"_s, u"wav"_s},
        {u"audio/x-wav"_s, u"wav"_s},
    };
    for (const auto& [type, extensie] : tabel) {
        if (soort == type)
            return extensie;
    }
    // Types outside the table still get an extension: another "audio/" type becomes "m4a",
    // everything else "jpg".
    return isGeluid() ? u"m4a"_s : u"jpg"_s;
}

std::optional<QString> Les::Bijlage::duurTekst() const {
    if (!duur)
        return std::nullopt;
    return Les::duurTekst(*duur);
}

namespace {

// A name from a document as one path segment: separators and NUL become "-".
QString alsSegment(QString naam) {
    // Replaces character for character, so a text without separators or NUL comes back equal.
    // `tijdelijkBestand` relies on that to test an id by comparing it with its own result.
    for (QChar& teken : naam) {
        if (teken == u'/' || teken == u'\\' || teken == u'\0')
            teken = u'-';
    }
    return naam;
}

} // namespace

QString Les::Bijlage::tijdelijkBestand(const QByteArray& gegevens, const QString& standaardnaam) const {
    const QDir basis(QDir::tempPath() + u"/Lesbijlagen"_s);
    // The id names a folder of its own; one that could climb out of it or name several is refused.
    if (id.isEmpty() || id == u"."_s || id == u".."_s || alsSegment(id) != id)
        throw Bestandsfout(basis.filePath(id), u"de bijlage heeft geen bruikbare id"_s);
    const QString map = basis.filePath(id);
    // Unlike the id, a name with separators is adapted instead of refused: "a/b" of type
    // "application/pdf" becomes "a-b.pdf".
    const QString bestand =
        map + u'/' + alsSegment(naam.isEmpty() ? standaardnaam : naam) + u'.' + bestandsextensie();
    if (!QDir().mkpath(map))
        throw Bestandsfout(map, u"de map kon niet worden gemaakt"_s);
    // QSaveFile writes to a temporary file and puts it in place at `commit`, so an existing file
    // of that name stays whole until the new one is complete.
    QSaveFile uit(bestand);
    if (!uit.open(QIODevice::WriteOnly))
        throw Bestandsfout(bestand, uit.errorString());
    // A short write counts as a failure too. Throwing before `commit` discards what was written.
    if (uit.write(gegevens) != gegevens.size() || !uit.commit())
        throw Bestandsfout(bestand, uit.errorString());
    return bestand;
}

QCborMap Les::Bijlage::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"soort"_s, soort);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    if (duur)
        map.insert(u"duur"_s, *duur);
    return map;
}

Les::Bijlage Les::Bijlage::lees(const Documentlezer& lezer) {
    Bijlage b;
    b.id = lezer.verplichteTekst(u"id"_s);
    b.naam = lezer.tekst(u"naam"_s).value_or(QString());
    b.soort = lezer.tekst(u"soort"_s).value_or(u"image/jpeg"_s);
    // Without a stored moment the reader's own `nu()` is taken, so the field is filled after
    // reading.
    if (std::optional<QDateTime> op = lezer.tijdstip(u"gemaaktOp"_s))
        b.gemaaktOp = *op;
    else
        b.gemaaktOp = lezer.nu();
    b.duur = lezer.getal(u"duur"_s);
    return b;
}
