/*
 * Turns the text cells of a pupil row into domain values. `cel` finds a cell through the column
 * assignment, and the readers then match its text with the academy's own lists in search form and
 * return the academy's spelling or code. An empty cell gives no value and no warning, which leaves
 * it to the caller to decide whether that is a problem; text that can't be matched adds a warning.
 * `leesLeerjaar` needs the code from `leesDoelgroep` for its last check, so the target group is
 * read first.
 */
#include "Kern/Leerlingen/Leerlingwaarden.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Leerjaar.h"
#include "Kern/Academies/Vakkencatalogus.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Stuurtekens.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Leerlingimport {

namespace {

// Each contact gets a fresh id, so reading the same cells twice gives contacts that differ in id.
Contactgegeven nieuwContact(Contactgegeven::Soort soort, const QString& waarde) {
    Contactgegeven c;
    c.id = nieuweUuid();
    c.soort = soort;
    c.label = u"Andere"_s;
    c.waarde = waarde;
    c.voorMail = true;
    c.portaal = false;
    return c;
}

} // namespace

bool eenregelig(const QString& sleutel) {
    // The note is the one field of several lines; a name, an address or a code is one line.
    return sleutel != u"Notitie";
}

QString cel(const QString& sleutel, const QList<qsizetype>& toewijzing, const QStringList& rij) {
    const QList<Kolomveld>& lijst = kolommen();
    qsizetype plek = -1;
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        if (lijst[i].sleutel == sleutel) {
            plek = i;
            break;
        }
    }
    // Both lookups are bounded: an assignment shorter than the column list counts as unassigned,
    // and file column 5 in a row of four cells gives "".
    if (plek < 0 || plek >= toewijzing.size())
        return QString();
    const qsizetype kolom = toewijzing[plek];
    if (kolom < 0 || kolom >= rij.size())
        return QString();
    return eenregelig(sleutel) ? Stuurtekens::opEenRegel(rij[kolom]) : rij[kolom];
}

std::optional<Academie> zoekAcademie(const QString& tekst, const QList<Academie>& academies) {
    const QString gezocht = zoekvorm(tekst);
    // An empty search text would equal the empty name or abbreviation of an academy, so it stops
    // here.
    if (gezocht.isEmpty())
        return std::nullopt;
    for (const Academie& a : academies) {
        if (zoekvorm(a.naam) == gezocht || zoekvorm(a.afkorting()) == gezocht)
            return a;
    }
    return std::nullopt;
}

QList<Contactgegeven> contactgegevens(const QString& email, const QString& telefoon) {
    // A space and a slash separate mail addresses but not phone numbers, where both occur inside a
    // number: "012/34 56 78" stays one number.
    static const QRegularExpression mailscheiding(u"[,;/ \n]"_s);
    static const QRegularExpression telefoonscheiding(u"[,;\n]"_s);
    QList<Contactgegeven> uit;
    for (const QString& stuk : email.split(mailscheiding, Qt::SkipEmptyParts)) {
        if (stuk.contains(u'@'))
            uit.append(nieuwContact(Contactgegeven::Soort::email, stuk));
    }
    for (const QString& stuk : telefoon.split(telefoonscheiding, Qt::SkipEmptyParts)) {
        const QString nummer = Bijsnijden::tekens(stuk, u" \t");
        if (!nummer.isEmpty())
            uit.append(nieuwContact(Contactgegeven::Soort::telefoon, nummer));
    }
    return uit;
}

std::optional<QString> leesVak(const QString& tekst, const std::optional<Academie>& academie,
                               QStringList& waarschuwingen) {
    if (tekst.isEmpty())
        return std::nullopt;
    // Without an academy there is no list to check against, so the text is returned as written and
    // without a warning.
    if (!academie)
        return tekst;
    const QString gezocht = zoekvorm(tekst);
    for (const Academie::Instrument& i : academie->instrumenten) {
        if (zoekvorm(i.naam) == gezocht)
            return i.naam;
    }
    if (const std::optional<Academie::Instrument> bekend = Vakkencatalogus::vind(tekst))
        return bekend->naam;
    waarschuwingen.append(
        u"\u2018"_s + tekst +
        u"\u2019 staat niet in de lijst met vakken; het komt bij je vakken zonder vakgroep"_s);
    return tekst;
}

std::optional<QString> leesDoelgroep(const QString& tekst, const std::optional<Academie>& academie,
                                     QStringList& waarschuwingen) {
    if (!academie || tekst.isEmpty())
        return std::nullopt;
    const QString gezocht = zoekvorm(tekst);
    for (const Academie::Doelgroep& d : academie->doelgroepen) {
        if (zoekvorm(d.code) == gezocht || zoekvorm(d.naam) == gezocht)
            return d.code;
    }
    QStringList namen;
    // The warning names the groups the academy does have, so the user can correct the cell.
    for (const Academie::Doelgroep& d : academie->doelgroepen)
        namen.append(d.naam);
    waarschuwingen.append(u"\u2018"_s + tekst + u"\u2019 is geen doelgroep; kies "_s + namen.join(u" of "_s));
    return std::nullopt;
}

std::optional<Leerjaar> leesLeerjaar(const QString& tekst, const std::optional<Academie>& academie,
                                     const std::optional<QString>& doelgroep, QStringList& waarschuwingen) {
    if (tekst.isEmpty())
        return std::nullopt;
    QString punten = tekst;
    punten.replace(u',', u'.');
    // The form the export writes ("S.1") first; else the numbers in whatever words surround them.
    std::optional<Leerjaar> leerjaar = Leerjaar::uitTekst(punten);
    if (!leerjaar) {
        QString cijfers;
        // Keeps just the digits and points: "jaar 1,2" has become "jaar 1.2" above and is reduced
        // to "1.2". Whole code points are tested, so a character made of two UTF-16 units is not
        // split.
        for (const uint teken : punten.toUcs4()) {
            if (teken == u'.' || QChar::isNumber(teken))
                cijfers.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&teken), 1));
        }
        leerjaar = Leerjaar::uitTekst(cijfers);
    }
    if (!leerjaar) {
        waarschuwingen.append(u"\u2018"_s + tekst + u"\u2019 is geen geldig leerjaar"_s);
        return std::nullopt;
    }
    // A year the academy does not list is still returned, with a warning; an empty list for the
    // group means there is nothing to compare with.
    if (academie && doelgroep) {
        const QList<Leerjaar> jaren = academie->leerjarenVoorDoelgroep(*doelgroep);
        if (!jaren.isEmpty() && !jaren.contains(*leerjaar))
            waarschuwingen.append(leerjaar->tekst() + u" bestaat niet voor "_s + *doelgroep +
                                  u" in deze academie"_s);
    }
    return leerjaar;
}

} // namespace Leerlingimport
