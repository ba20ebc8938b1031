/*
 * Decides whether a file's bytes can serve as a list, and words the refusal in Dutch. The
 * reading's two findings travel in the Lijstweigering, from which the message is made later; no
 * text at all goes before mixed lines.
 */
#include "Kern/Basis/Lijstweigering.h"

#include "Kern/Basis/Csvtekst.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Lijstweigering::melding(const QString& bestandsnaam) const {
    if (geenTekst)
        return (bestandsnaam.isEmpty() ? u"Dit bestand"_s : u"\u201C"_s + bestandsnaam + u"\u201D"_s) +
               u" is geen tekstlijst: er staat iets anders in, zoals een foto. Open je lijst in Excel of "
               u"LibreOffice Calc en bewaar ze als CSV; daarna lukt het wel."_s;
    // A file of mixed lines throughout is named by its first few.
    constexpr qsizetype genoemd = 5;
    QStringList nummers;
    for (qsizetype i = 0; i < std::min(gemengdeRegels.size(), genoemd); ++i)
        nummers.append(QString::number(gemengdeRegels[i]));
    if (gemengdeRegels.size() > genoemd)
        nummers.append(u"nog "_s + QString::number(gemengdeRegels.size() - genoemd) + u" andere"_s);
    // Needs at least one mixed line when geenTekst is false; lijsttekst makes no refusal without
    // either.
    const QString laatste = nummers.takeLast();
    const QString welke = nummers.isEmpty() ? u"regel "_s + laatste
                                            : u"de regels "_s + nummers.join(u", "_s) + u" en "_s + laatste;
    return u"In "_s + welke +
           u" staan letters in twee tekensets door elkaar (UTF-8 en Windows-1252), zodat niet zeker is hoe "
           u"de namen gespeld zijn; er is niets gelezen. Kijk de letters met accenten in "_s +
           (gemengdeRegels.size() == 1 ? u"die regel"_s : u"die regels"_s) +
           u" na, bewaar de lijst als CSV (UTF-8) en kies ze opnieuw."_s;
}

std::variant<QString, Lijstweigering> lijsttekst(const QByteArray& data) {
    Bestandstekst gelezen = leesBestandstekst(data);
    // One mixed line is enough to refuse the whole file: its text is not passed on.
    if (gelezen.geenTekst || !gelezen.gemengdeRegels.isEmpty())
        return Lijstweigering{gelezen.geenTekst, std::move(gelezen.gemengdeRegels)};
    return std::move(gelezen.tekst);
}
