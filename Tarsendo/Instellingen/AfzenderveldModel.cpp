/*
 * Keeps the typed sender apart from a copy of the academy it belongs to. The setters change the
 * typed text and signal it; bewaar cleans that text, compares it with the copy and writes a
 * difference to the store. The explanation is worked out from the same cleaned address.
 */
#include "Tarsendo/Instellingen/AfzenderveldModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"

using namespace Qt::StringLiterals;

AfzenderveldModel::AfzenderveldModel(Administratie& administratie, Academie academie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_academie(std::move(academie)) {
    if (m_academie.afzender) {
        m_naam = m_academie.afzender->naam;
        m_adres = m_academie.afzender->email;
    }
    connect(&administratie, &Administratie::gebruikerGewijzigd, this, &AfzenderveldModel::gewijzigd);
}

// The typed name and address are not replaced, so the next bewaar compares them with the sender of
// the academy given here.
void AfzenderveldModel::zetAcademie(const Academie& academie) {
    if (academie == m_academie)
        return;
    m_academie = academie;
    emit gewijzigd();
}

void AfzenderveldModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit gewijzigd();
}

void AfzenderveldModel::zetAdres(const QString& adres) {
    if (adres == m_adres)
        return;
    m_adres = adres;
    emit gewijzigd();
}

QString AfzenderveldModel::adresPlaatshouder() const {
    const std::optional<Leerkracht> gebruiker = m_administratie ? m_administratie->gebruiker() : std::nullopt;
    return gebruiker ? gebruiker->email : voorbeeldadres;
}

AfzenderveldModel::Uitleg AfzenderveldModel::uitleg() const {
    const QString adres = schoon(m_adres);
    if (adres.isEmpty()) {
        const std::optional<Leerkracht> gebruiker =
            m_administratie ? m_administratie->gebruiker() : std::nullopt;
        return {Uitleg::Soort::nietsIngesteld,
                u"Niets ingesteld: antwoorden van leerlingen van "_s + m_academie.naam + u" komen bij "_s +
                    (gebruiker ? gebruiker->email : u"je account"_s) + u" terecht."_s};
    }
    // An @ anywhere is the whole test, so "a@" passes as an address. The outcome steers the
    // explanation and does not hold back bewaar.
    if (adres.contains(u'@'))
        return {Uitleg::Soort::adres,
                u"Antwoorden van leerlingen van "_s + m_academie.naam + u" gaan naar "_s + adres + u"."_s};
    return {Uitleg::Soort::geenAdres, u"Dat lijkt geen e-mailadres."_s};
}

QString AfzenderveldModel::schoon(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    bool inStuurteken = false;
    // Going by code point keeps a character outside the basic plane whole, where QChar would see
    // two surrogates.
    for (const char32_t teken : QStringView(tekst).toUcs4()) {
        const bool stuur = QChar::category(teken) == QChar::Other_Control || Bijsnijden::isRegeleinde(teken);
        if (stuur) {
            // A run of them becomes one space, so words on two lines stay two words.
            if (!inStuurteken)
                uit.append(u' ');
            inStuurteken = true;
            continue;
        }
        inStuurteken = false;
        uit.append(QString::fromUcs4(&teken, 1));
    }
    // Trimming comes last, so spaces made from control characters at the ends go too:
    // "\tJan\r\nPeeters\n" becomes " Jan Peeters " and then "Jan Peeters".
    return Bijsnijden::witruimte(uit);
}

std::optional<Academie::Afzender> AfzenderveldModel::afzenderVan(const QString& naam, const QString& adres) {
    const QString n = schoon(naam);
    const QString a = schoon(adres);
    if (Academie::Afzender::isLeeg(n, a))
        return std::nullopt;
    return Academie::Afzender{n, a};
}

void AfzenderveldModel::bewaar() {
    const std::optional<Academie::Afzender> nieuw = afzenderVan(m_naam, m_adres);
    // Two absent senders are equal, so leaving an untouched, empty card writes nothing.
    if (nieuw == m_academie.afzender || !m_administratie)
        return;
    // The latest stored academy, so a colour or name changed meanwhile is not undone; one that is
    // gone meanwhile is not brought back.
    std::optional<Academie> academie = m_administratie->academieMetId(m_academie.id);
    if (!academie)
        return;
    academie->afzender = nieuw;
    // The copy is renewed before the store is called, so a further bewaar with the same text stops
    // at the comparison above.
    m_academie = *academie;
    m_administratie->bewaarAcademie(*academie);
    emit gewijzigd();
}
