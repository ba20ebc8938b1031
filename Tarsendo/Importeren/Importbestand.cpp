/*
 * Turns the path of a list file into its bytes or a message for the teacher, and words the
 * messages about quotes found in the text. inhoud is the way in for reading: it checks the size,
 * calls the reader it was given and checks the size again, and lees is a reader that fits there.
 * The functions share no changing state, so they can be called in any order.
 */
#include "Tarsendo/Importeren/Importbestand.h"

#include "Kern/Basis/Bijsnijden.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

bool Importbestand::leesbaar(const QString& extensie) {
    static const QStringList soorten{u"csv"_s, u"txt"_s, u"tsv"_s, u"tab"_s};
    // The comparison is exact: "csv" is found, "CSV" and ".csv" are not.
    return soorten.contains(extensie);
}

QString Importbestand::onleesbaar(const QString& extensie) {
    return u"Een ."_s + extensie +
           u"-bestand kan de app niet lezen. Open het in Excel of LibreOffice Calc en bewaar het als CSV; "
           u"daarna lukt het wel."_s;
}

// The limit is written out in this sentence, so a change to `grootste` needs a change here too.
QString Importbestand::teGroot(const QString& bestandsnaam) {
    return u"\u201C"_s + bestandsnaam +
           u"\u201D is groter dan 5 MB; zo groot is geen lijst. Kies het bestand met je lijst."_s;
}

QString Importbestand::openAanhalingsteken(qsizetype regel) {
    const QString nummer = QString::number(regel);
    return u"Het aanhalingsteken in regel "_s + nummer +
           u" wordt nergens gesloten. Het is als gewoon teken gelezen, zodat de regels erna niet verloren "
           u"gaan; kijk regel "_s +
           nummer + u" na voor je verdergaat."_s;
}

QString Importbestand::verdwaaldAanhalingsteken(const Csvtabel::Verdwaald& verdwaald) {
    const QString opening = QString::number(verdwaald.opening);
    const QString sluiting = QString::number(verdwaald.sluiting);
    return u"Het aanhalingsteken in regel "_s + opening + u" wordt pas in regel "_s + sluiting +
           u" gesloten, midden in een cel, en zou alles ertussen tot \u00E9\u00E9n cel maken. Het is als "
           u"gewoon "
           u"teken gelezen, zodat de regels ertussen niet verloren gaan; kijk regel "_s +
           opening + u" en "_s + sluiting + u" na voor je verdergaat."_s;
}

// Goes through the rows and, within each row, the fields. The first cell that fits is kept with
// its lines and field name; later ones are only counted.
std::optional<QString> Importbestand::meerregeligeCel(const QList<QStringList>& rijen,
                                                      const QList<qsizetype>& regels, qsizetype vanaf,
                                                      const QList<qsizetype>& toewijzing,
                                                      const QList<Leerlingimport::Kolomveld>& velden,
                                                      const std::function<bool(const QString&)>& eenregelig) {
    std::optional<std::pair<qsizetype, qsizetype>> eerste;
    QString veld;
    qsizetype andere = 0;
    // A negative vanaf starts at row 0, and the loop stops at the shorter of the two lists, so
    // each row has a known first line.
    for (qsizetype r = std::max<qsizetype>(vanaf, 0); r < rijen.size() && r < regels.size(); ++r) {
        const QStringList& rij = rijen[r];
        for (qsizetype v = 0; v < velden.size() && v < toewijzing.size(); ++v) {
            const qsizetype kolom = toewijzing[v];
            // Skips a field without a column (-1), a row too short to have that column, and a
            // field that may hold several lines.
            if (kolom < 0 || kolom >= rij.size() || !eenregelig(velden[v].sleutel))
                continue;
            // A line break at either end only leaves the cell; one between its text joins two lines.
            const QString binnen = Bijsnijden::witruimteEnRegeleinden(rij[kolom]);
            if (std::none_of(binnen.cbegin(), binnen.cend(),
                             [](QChar c) { return Bijsnijden::isRegeleinde(c.unicode()); }))
                continue;
            if (eerste) {
                ++andere;
                continue;
            }
            eerste = celregels(rij, regels[r], kolom);
            veld = velden[v].sleutel;
        }
    }
    if (!eerste)
        return std::nullopt;
    const QString van = QString::number(eerste->first);
    const QString tot = QString::number(eerste->second);
    QString zin = u"Het aanhalingsteken in regel "_s + van + u" wordt pas in regel "_s + tot +
                  u" gesloten, zodat die regels samen \u00E9\u00E9n cel zijn. Die cel komt in "_s + veld +
                  u" terecht, op \u00E9\u00E9n regel; kijk regel "_s + van + u" tot "_s + tot +
                  u" na voor je verdergaat."_s;
    // Three such cells in all leave andere at 2 and add "Zo lopen nog 2 andere cellen"; a single
    // cell adds nothing.
    if (andere == 1)
        zin += u" Zo loopt nog 1 andere cel over meer regels."_s;
    else if (andere > 1)
        zin += u" Zo lopen nog "_s + QString::number(andere) + u" andere cellen over meer regels."_s;
    return zin;
}

// Keeps a fixed order, the misplaced quote, the unclosed one, then the cell over several lines,
// and joins those present with a space.
std::optional<QString> Importbestand::aanhalingstekens(const std::optional<qsizetype>& open,
                                                       const std::optional<Csvtabel::Verdwaald>& verdwaald,
                                                       const std::optional<QString>& meerregelig) {
    QStringList zinnen;
    if (verdwaald)
        zinnen.append(verdwaaldAanhalingsteken(*verdwaald));
    if (open)
        zinnen.append(openAanhalingsteken(*open));
    if (meerregelig)
        zinnen.append(*meerregelig);
    if (zinnen.isEmpty())
        return std::nullopt;
    return zinnen.join(u' ');
}

std::optional<QByteArray> Importbestand::lees(const QString& pad) {
    QFile bestand(pad);
    // Only a regular file: a pipe or a device has no end to read to.
    if (!QFileInfo(pad).isFile() || !bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The extra byte shows that a file is too large: one of exactly 5242880 bytes comes back whole
    // and passes, a larger one yields 5242881 and is refused by inhoud.
    QByteArray data = bestand.read(grootste + 1);
    // A read that fails halfway can still return bytes, so the error state decides, not the data.
    if (bestand.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

std::variant<QByteArray, QString> Importbestand::inhoud(const QString& pad, const Lezer& lezer) {
    const QString naam = QFileInfo(pad).fileName();
    // For a missing file the size is 0, so it passes here and is left to the reader to refuse.
    if (QFileInfo(pad).size() > grootste)
        return teGroot(naam);
    // An empty lezer counts as a failed read.
    std::optional<QByteArray> data = lezer ? lezer(pad) : std::nullopt;
    if (!data)
        return u"Het bestand kon niet geopend worden."_s;
    // The file may have grown since the first check, and lezer can be any function, so what came
    // is measured as well.
    if (data->size() > grootste)
        return teGroot(naam);
    return std::move(*data);
}
