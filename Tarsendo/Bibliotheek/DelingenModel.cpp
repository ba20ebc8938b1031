/*
 * Runs the actions of the sharing sheet as coroutines on the store and reports changes through the
 * one signal gewijzigd, after which a view reads the getters again. Failures land in m_fout.
 * Ending a share takes two steps: gooiWeg, trekIn and stopMeelezen only park a question in
 * m_verwijdering, and its lambda starts stop(). The lists are not kept here but asked from the
 * store at each call, so a store signal needs no more than passing on.
 */
#include "Tarsendo/Bibliotheek/DelingenModel.h"

#include "Kern/Administratie/Administratie.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

DelingenModel::DelingenModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_kalender(QTimeZone::systemTimeZone(), QLocale(QLocale::Dutch, QLocale::Belgium)) {
    for (auto signaal : {&Administratie::gedeeldDoorMijGewijzigd, &Administratie::gedeeldMetMijGewijzigd,
                         &Administratie::werkenGewijzigd, &Administratie::geleendGewijzigd,
                         &Administratie::eindigendeDelingenGewijzigd})
        connect(&administratie, signaal, this, &DelingenModel::gewijzigd);
}

void DelingenModel::zetKant(Kant kant) {
    if (kant == m_kant)
        return;
    // A notice belongs to the side it was given on, so it goes with the switch; m_fout is left
    // alone.
    m_kant = kant;
    m_melding.reset();
    emit gewijzigd();
}

// Emits for an unchanged text too, so a listener must not answer gewijzigd by calling this without
// a test: the two would keep calling each other. The same goes for zetCode.
void DelingenModel::zetMailAdres(const QString& adres) {
    m_mailAdres = adres;
    emit gewijzigd();
}

void DelingenModel::wisselMailveld() {
    m_toonMailveld = !m_toonMailveld;
    emit gewijzigd();
}

void DelingenModel::zetCode(const QString& code) {
    m_code = code;
    emit gewijzigd();
}

void DelingenModel::wisFout() {
    m_fout.reset();
    emit gewijzigd();
}

void DelingenModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

void DelingenModel::zetBezig(bool bezig) {
    m_bezig = bezig;
    emit gewijzigd();
}

QCoro::Task<> DelingenModel::maakCode() {
    // The model can be destroyed while the store works. After the co_await no member may be
    // touched before this pointer has been tested; the same holds in verstuur, neemOp and stop.
    QPointer<DelingenModel> zelf(this);
    // These resets are announced by the emit in zetBezig(true). m_verseCode is left alone, so
    // after a failure the previous code is still there.
    m_melding.reset();
    m_toonMailveld = false;
    m_mailAdres.clear();
    zetBezig(true);
    QCoro::Task<std::variant<Deling, Delingsfout>> taak = m_administratie->maakDeelcode();
    std::variant<Deling, Delingsfout> uitkomst = co_await std::move(taak);
    if (!zelf)
        co_return;
    if (const Deling* deling = std::get_if<Deling>(&uitkomst)) {
        m_verseCode = *deling;
        m_melding.reset();
    } else {
        m_fout = std::get<Delingsfout>(uitkomst).melding();
    }
    zetBezig(false);
}

void DelingenModel::kopieer(const Deling& deling) {
    emit naarKlembord(deling.leesbareCode());
    m_melding = u"De code staat op je klembord."_s;
    emit gewijzigd();
}

bool DelingenModel::kanMailen() const {
    return m_administratie && !m_administratie->wachtreden();
}

QCoro::Task<> DelingenModel::verstuur() {
    QPointer<DelingenModel> zelf(this);
    if (!m_verseCode)
        co_return;
    // Copies, because the field and the fresh code can change during the wait; the notice then
    // still names the address that was mailed to.
    const QString adres = m_mailAdres;
    const Deling deling = *m_verseCode;
    zetBezig(true);
    QCoro::Task<std::optional<QString>> taak = m_administratie->mailDeelcode(deling, adres);
    std::optional<QString> fout = co_await std::move(taak);
    if (!zelf)
        co_return;
    if (fout) {
        m_fout = *fout;
    } else {
        m_melding = u"De code is verstuurd naar "_s + Deling::normaliseerAdres(adres) + u'.';
        m_toonMailveld = false;
        m_mailAdres.clear();
    }
    zetBezig(false);
}

QCoro::Task<> DelingenModel::neemOp() {
    QPointer<DelingenModel> zelf(this);
    const QString code = m_code;
    m_melding.reset();
    zetBezig(true);
    QCoro::Task<std::variant<QString, Delingsfout>> taak = m_administratie->neemDeelcodeOp(code);
    std::variant<QString, Delingsfout> uitkomst = co_await std::move(taak);
    if (!zelf)
        co_return;
    // The typed code is cleared only on success; after a failure it stays in the field to be
    // corrected.
    if (const QString* naam = std::get_if<QString>(&uitkomst)) {
        m_melding = u"Je leest nu mee in de bibliotheek van "_s + *naam + u'.';
        m_code.clear();
    } else {
        m_fout = std::get<Delingsfout>(uitkomst).melding();
    }
    zetBezig(false);
}

// Takes the share by value: it is needed after the wait, when the lambda that made the call may be
// gone with its copy. m_bezig stays untouched; that a row is waiting comes from eindigt().
QCoro::Task<> DelingenModel::stop(Deling deling) {
    QPointer<DelingenModel> zelf(this);
    QCoro::Task<std::optional<QString>> stoppen = m_administratie->stopDeling(deling);
    const std::optional<QString> fout = co_await std::move(stoppen);
    if (!zelf)
        co_return;
    // The fresh code is forgotten only once the store has ended that very share; the end of
    // another one leaves it in place.
    if (fout)
        m_fout = *fout;
    else if (m_verseCode && m_verseCode->id == deling.id)
        m_verseCode.reset();
    emit gewijzigd();
}

void DelingenModel::gooiWeg(const Deling& deling) {
    QPointer<DelingenModel> zelf(this);
    // The lambda may run long after this call, hence its own copy of the share and a guarded
    // model. It tests the store too, since stop() takes a living one for granted. QCoro starts a
    // task at the call, so the returned task can be dropped.
    zetVerwijdering(Verwijdering::maak(u"de code "_s + deling.leesbareCode(), [zelf, deling] {
        if (zelf && zelf->m_administratie)
            zelf->stop(deling);
    }));
}

void DelingenModel::trekIn(const Deling& deling) {
    QPointer<DelingenModel> zelf(this);
    zetVerwijdering(Verwijdering::maak(
        u"het meelezen voor "_s + deling.meelezer(),
        [zelf, deling] {
            if (zelf && zelf->m_administratie)
                zelf->stop(deling);
        },
        u"stopzetten"_s, u"Stop ermee"_s, u"Wat al overgenomen is, blijft bewaard."_s));
}

void DelingenModel::stopMeelezen(const Deling& deling) {
    QPointer<DelingenModel> zelf(this);
    zetVerwijdering(Verwijdering::maak(
        u"het meelezen in de bibliotheek van "_s + deling.eigenaarNaam,
        [zelf, deling] {
            if (zelf && zelf->m_administratie)
                zelf->stop(deling);
        },
        u"stopzetten"_s, u"Stop ermee"_s, u"Wat je al overnam, blijft van jou."_s));
}

bool DelingenModel::eindigt(const Deling& deling) const {
    return m_administratie && m_administratie->eindigendeDelingen().contains(deling.id);
}

QList<Deling> DelingenModel::openDeelcodes() const {
    return m_administratie ? m_administratie->openDeelcodes() : QList<Deling>();
}

QList<Deling> DelingenModel::meelezers() const {
    return m_administratie ? m_administratie->meelezers() : QList<Deling>();
}

QList<Deling> DelingenModel::gedeeldMetMij() const {
    return m_administratie ? m_administratie->gedeeldMetMij() : QList<Deling>();
}

std::optional<QString> DelingenModel::priveregel() const {
    if (!m_administratie)
        return std::nullopt;
    qsizetype aantal = 0;
    for (const Werk& werk : m_administratie->werken())
        aantal += werk.prive ? 1 : 0;
    if (aantal == 0)
        return std::nullopt;
    // One flag picks verb and pronoun: 1 gives "1 werk is privé: wie meeleest, ziet het niet.", 3
    // gives "3 werken zijn privé: wie meeleest, ziet ze niet."
    const bool een = aantal == 1;
    return (een ? u"1 werk is"_s : QString::number(aantal) + u" werken zijn"_s) +
           u" privé: wie meeleest, ziet "_s + (een ? u"het"_s : u"ze"_s) + u" niet."_s;
}

QString DelingenModel::datumtekst(const QDateTime& moment) const {
    return m_kalender.locale().toString(m_kalender.dag(moment), u"d MMM yyyy"_s);
}

QString DelingenModel::ondertitelOpen(const Deling& deling) const {
    QString tekst = u"Gemaakt op "_s + datumtekst(deling.gemaaktOp);
    if (deling.gemaildNaar && !deling.gemaildNaar->isEmpty())
        tekst += u" · gemaild naar "_s + *deling.gemaildNaar;
    return tekst;
}

QString DelingenModel::ondertitelMeelezer(const Deling& deling) const {
    return u"Sinds "_s + datumtekst(deling.gebruiktOp.value_or(deling.gemaaktOp));
}

QString DelingenModel::werktelling(const Deling& deling) const {
    // An owner without an entry among the borrowed libraries counts as 0 and gives "0 werken".
    return aantalWerken(m_administratie ? m_administratie->geleend().value(deling.eigenaarId).size() : 0);
}

QString DelingenModel::aantalWerken(qsizetype aantal) {
    return aantal == 1 ? u"1 werk"_s : QString::number(aantal) + u" werken"_s;
}

Administratie& DelingenModel::administratie() const {
    return *m_administratie;
}
