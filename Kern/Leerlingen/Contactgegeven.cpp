/*
 * Checks, compares, orders and stores the contact entries of a pupil. `isMailadres` splits a
 * trimmed text at its "@" and has `zijnDelen` test both halves against their own character rules,
 * while `adressleutel` gives the form for comparing addresses and leaves the stored value as
 * typed. `voegToe` depends on `mailEerst` to keep e-mail entries in front. `naarDocument` and
 * `lees` use the same keys, so a new field has to be added to both.
 */
#include "Kern/Leerlingen/Contactgegeven.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

QString Contactgegeven::omschrijving(Soort soort) {
    return soort == Soort::email ? u"E-mailadres"_s : u"Telefoon"_s;
}

QString Contactgegeven::ruweWaarde(Soort soort) {
    return soort == Soort::email ? u"email"_s : u"telefoon"_s;
}

const QStringList& Contactgegeven::labelkeuzes() {
    static const QStringList keuzes{u"Leerling"_s, u"Mama"_s, u"Papa"_s,  u"Ouders"_s,
                                    u"Thuis"_s,    u"Werk"_s, u"Andere"_s};
    return keuzes;
}

namespace {

// The characters of RFC 5322's atom besides letters and digits; never white space, a comma, a
// semicolon, angle brackets, quotes or parentheses, which would make one text two addresses or a
// name with an address.
bool isAtoomteken(char32_t teken) {
    // The range test has to come first, because the cast keeps only 16 bits: U+10021 would turn
    // into U+0021 and pass as "!".
    return teken < 0x80 && QStringView(u"!#$%&'*+-/=?^_`{|}~").contains(QChar(char16_t(teken)));
}

// Combining marks count as well, so an accented letter written as a base letter plus a mark
// passes. Only decimal digits count as numbers: "½" does not.
bool isLetterOfCijfer(char32_t teken) {
    switch (QChar::category(teken)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        return false;
    }
}

// Dot-separated non-empty parts, each made of the characters `mag` allows.
template <typename Mag>
bool zijnDelen(const QString& tekst, Mag mag) {
    // The split keeps empty parts, so "a..b", ".a", "a." and an empty text all fail on the test
    // below.
    const QStringList delen = tekst.split(u'.');
    for (const QString& deel : delen) {
        if (deel.isEmpty())
            return false;
        // Goes by whole code points, so a character outside the 16-bit range is judged once and
        // not as two surrogates.
        for (const char32_t teken : deel.toUcs4())
            if (!mag(teken, deel))
                return false;
    }
    return true;
}

} // namespace

bool Contactgegeven::isMailadres(const QString& tekst) {
    const QString adres = Bijsnijden::witruimteEnRegeleinden(tekst);
    const qsizetype apenstaart = adres.indexOf(u'@');
    if (apenstaart <= 0 || apenstaart != adres.lastIndexOf(u'@'))
        return false;
    const QString naam = adres.first(apenstaart);
    const QString domein = adres.sliced(apenstaart + 1);
    const bool naamGoed =
        zijnDelen(naam, [](char32_t t, const QString&) { return isLetterOfCijfer(t) || isAtoomteken(t); });
    // A domain of two labels at least; a label neither begins nor ends with a hyphen.
    const bool domeinGoed =
        domein.contains(u'.') && zijnDelen(domein, [](char32_t t, const QString& label) {
            // The hyphen tests look at the whole label again for each character; that suffices
            // because `zijnDelen` has already refused empty labels. "a-b.be" passes, "-a.be" and
            // "a-.be" do not.
            return (isLetterOfCijfer(t) || t == U'-') && !label.startsWith(u'-') && !label.endsWith(u'-');
        });
    return naamGoed && domeinGoed;
}

QString Contactgegeven::adressleutel() const {
    return Bijsnijden::witruimteEnRegeleinden(waarde).toLower();
}

QString Contactgegeven::weergavetekst() const {
    return label.isEmpty() ? waarde : Weergave::metLabel(label, waarde);
}

void Contactgegeven::zetPortaal(bool aan) {
    portaal = aan;
    if (!aan)
        portaalUitgenodigd.reset();
}

QList<Contactgegeven> Contactgegeven::mailEerst(const QList<Contactgegeven>& lijst) {
    QList<Contactgegeven> uit;
    uit.reserve(lijst.size());
    for (const Contactgegeven& c : lijst) {
        if (c.soort == Soort::email)
            uit.append(c);
    }
    for (const Contactgegeven& c : lijst) {
        if (c.soort != Soort::email)
            uit.append(c);
    }
    return uit;
}

// Reorders the whole list and not just the new entry: adding e-mail C to e-mail A and phone B
// gives A, C, B.
void Contactgegeven::voegToe(QList<Contactgegeven>& lijst, Contactgegeven nieuw) {
    lijst.append(std::move(nieuw));
    lijst = mailEerst(lijst);
}

QCborMap Contactgegeven::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"soort"_s, ruweWaarde(soort));
    map.insert(u"label"_s, label);
    map.insert(u"waarde"_s, waarde);
    map.insert(u"voorMail"_s, voorMail);
    map.insert(u"portaal"_s, portaal);
    if (portaalUitgenodigd)
        map.insert(u"portaalUitgenodigd"_s, Tijdwaarde::schrijf(*portaalUitgenodigd));
    return map;
}

Contactgegeven Contactgegeven::lees(const Documentlezer& lezer) {
    Contactgegeven c;
    if (std::optional<QString> id = lezer.tekst(u"id"_s))
        c.id = *std::move(id);
    else
        c.id = lezer.afgeleidId();
    if (const std::optional<QString> soort = lezer.tekst(u"soort"_s))
        c.soort = *soort == u"email" ? Soort::email : Soort::telefoon;
    c.label = lezer.tekst(u"label"_s).value_or(QString());
    c.waarde = lezer.tekst(u"waarde"_s).value_or(QString());
    // These fallbacks repeat the defaults of the fields, since the assignment overwrites what the
    // constructor set; change them together.
    c.voorMail = lezer.waarheid(u"voorMail"_s).value_or(true);
    c.portaal = lezer.waarheid(u"portaal"_s).value_or(false);
    c.portaalUitgenodigd = lezer.tijdstip(u"portaalUitgenodigd"_s);
    return c;
}
