#include "Tarsendo/Lessen/Lesbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

using namespace Qt::StringLiterals;

Lesbladmodel::Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, const Klok& klok,
                           Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_staat(&staat)
    , m_inschrijving(std::move(inschrijving))
    , m_klok(klok)
    , m_kalender(std::move(kalender)) {
    connect(&staat, &Lesbladstaat::lesGewijzigd, this, &Lesbladmodel::gewijzigd);
    Administratie& administratie = staat.administratie();
    // The enrolment is shown as the store holds it now: its hours and grade may change meanwhile.
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, [this] {
        if (!m_staat)
            return;
        if (std::optional<Inschrijving> nu = this->administratie().inschrijvingMetId(m_inschrijving.id))
            m_inschrijving = std::move(*nu);
        emit gewijzigd();
    });
    // Lesson-free days (activities, agendas, academies) and the year in view decide the navigation.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::lessenGewijzigd,
                      &Administratie::lesurenGewijzigd, &Administratie::ouderkeuzesGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::activiteitenGewijzigd,
                      &Administratie::agendasGewijzigd, &Administratie::eigenagendasGewijzigd,
                      &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &Lesbladmodel::gewijzigd);
}

Lesbladmodel::Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, QObject* ouder)
    : Lesbladmodel(staat, std::move(inschrijving), Klok::systeem(), Kalender::vanHetSysteem(), ouder) {}

Administratie& Lesbladmodel::administratie() const {
    return m_staat->administratie();
}

const Les& Lesbladmodel::les() const {
    return m_staat->les();
}

const QDateTime& Lesbladmodel::datum() const {
    return m_staat->datum();
}

QString Lesbladmodel::datumtekst(const QDateTime& moment, QStringView vorm) const {
    return m_kalender.locale().toString(m_kalender.dag(moment), vorm);
}

// Pupil header.

std::optional<Leerling> Lesbladmodel::leerling() const {
    return administratie().leerlingMetId(m_inschrijving.leerlingId);
}

QString Lesbladmodel::naam() const {
    const std::optional<Leerling> l = leerling();
    return l ? l->volledigeNaam() : u"\u2014"_s;
}

QString Lesbladmodel::datumregel() const {
    return Lesdagen::lesdagtitel(administratie(), m_inschrijving, datum(), m_kalender);
}

QString Lesbladmodel::instrumentEnLeerjaar() const {
    return Lesdagen::instrumentEnLeerjaar(m_inschrijving);
}

bool Lesbladmodel::jarig() const {
    const std::optional<Leerling> l = leerling();
    return l && l->isJarigOp(datum(), m_kalender);
}

QString Lesbladmodel::jarigtekst() const {
    const std::optional<Leerling> l = leerling();
    if (!l || !l->isJarigOp(datum(), m_kalender))
        return {};
    return l->verjaardagstekst(datum(), m_kalender, m_klok);
}

QStringList Lesbladmodel::kenmerken() const {
    QStringList namen;
    if (const std::optional<Leerling> l = leerling())
        for (const Kenmerk& kenmerk : l->kenmerkenOp(datum()))
            namen.append(kenmerk.naam);
    return namen;
}

// Navigation.

std::optional<QDateTime> Lesbladmodel::vorigeLesdatum() const {
    return administratie().vorigeLesdatumVanInschrijving(m_inschrijving, datum(), m_kalender);
}

std::optional<QDateTime> Lesbladmodel::volgendeLesdatum() const {
    return administratie().volgendeLesdatumVanInschrijving(m_inschrijving, datum(), m_kalender);
}

QString Lesbladmodel::leshulp(const std::optional<QDateTime>& dag, const QString& zonder) const {
    return dag ? u"Naar de les van "_s + datumtekst(*dag, u"dddd d MMMM") : zonder;
}

QString Lesbladmodel::vorigeLeshulp() const {
    return leshulp(vorigeLesdatum(), u"Het schooljaar begint hier"_s);
}

QString Lesbladmodel::volgendeLeshulp() const {
    return leshulp(volgendeLesdatum(), u"Het schooljaar houdt hier op"_s);
}

// Cancellation.

bool Lesbladmodel::afgelast() const {
    return les().afgelast.has_value();
}

QString Lesbladmodel::afgelastOmschrijving() const {
    return les().afgelast ? les().afgelast->omschrijving() : QString();
}

QString Lesbladmodel::eigenReden() const {
    const std::optional<Les::Afgelasting>& afgelasting = les().afgelast;
    return afgelasting && afgelasting->eigenReden ? *afgelasting->eigenReden : QString();
}

void Lesbladmodel::kiesReden(Les::Afgelasting::Reden reden) {
    m_staat->wijzig([reden](Les& les) { les.afgelast = Les::Afgelasting::maak(reden); });
}

void Lesbladmodel::zetEigenReden(const QString& tekst) {
    m_staat->wijzig([tekst](Les& les) { les.afgelast = Les::Afgelasting::metEigenWoorden(tekst); });
}

void Lesbladmodel::gingTochDoor() {
    m_staat->wijzig([](Les& les) { les.afgelast.reset(); });
}

// Reminder and previous assignments.

std::optional<Les> Lesbladmodel::vorigeLes() const {
    return administratie().vorigeLesVanInschrijving(m_inschrijving.id, datum(), m_kalender);
}

std::optional<Les> Lesbladmodel::vorigeLesMetOpdrachten() const {
    return administratie().vorigeLesMetOpdrachten(m_inschrijving.id, datum(), m_kalender);
}

bool Lesbladmodel::toontHerinnering() const {
    if (les().vorigeKeerVerborgen)
        return false;
    const std::optional<Les> vorige = vorigeLes();
    return vorige && !vorige->herinnering.isEmpty();
}

QString Lesbladmodel::herinneringskop() const {
    const std::optional<Les> vorige = vorigeLes();
    return vorige ? u"Niet vergeten \u00B7 uit de les van "_s + datumtekst(vorige->datum, u"d MMMM")
                  : QString();
}

QString Lesbladmodel::herinnering() const {
    const std::optional<Les> vorige = vorigeLes();
    return vorige ? vorige->herinnering : QString();
}

bool Lesbladmodel::opdrachtenknopInBanner() const {
    return toontHerinnering() && vorigeLesMetOpdrachten().has_value();
}

bool Lesbladmodel::opdrachtenknopBijVeld() const {
    return !toontHerinnering() && vorigeLesMetOpdrachten().has_value();
}

QString Lesbladmodel::opdrachtenknopKort() const {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    return vorige ? u"Van "_s + datumtekst(vorige->datum, u"d MMM") : QString();
}

bool Lesbladmodel::alOvergenomen() const {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    if (!vorige)
        return true;
    Les kopie = les();
    kopie.neemOpdrachtenOver(*vorige);
    return kopie.opdrachten == les().opdrachten;
}

void Lesbladmodel::verbergHerinnering() {
    if (!les().vorigeKeerVerborgen)
        m_staat->wijzig([](Les& les) { les.vorigeKeerVerborgen = true; });
}

void Lesbladmodel::neemOpdrachtenOver() {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    if (vorige && !alOvergenomen())
        m_staat->wijzig([vorige = *vorige](Les& les) { les.neemOpdrachtenOver(vorige); });
}

// Text fields.

QString Les::*Lesbladmodel::veldVan(Veld veld) {
    switch (veld) {
    case Veld::lesinhoud:
        return &Les::lesinhoud;
    case Veld::opdrachten:
        return &Les::opdrachten;
    case Veld::opTeVolgen:
        return &Les::opTeVolgen;
    case Veld::herinnering:
        return &Les::herinnering;
    }
    return &Les::lesinhoud;
}

QString Lesbladmodel::tekst(Veld veld) const {
    return les().*veldVan(veld);
}

void Lesbladmodel::zetTekst(Veld veld, const QString& tekst) {
    QString Les::*veldlid = veldVan(veld);
    // A field that shows the copy's own text again must not restart the save.
    if (les().*veldlid != tekst)
        m_staat->wijzig([veldlid, tekst](Les& les) { les.*veldlid = tekst; });
}

QString Lesbladmodel::opdrachtenaanzet() const {
    const std::optional<Leerling> l = leerling();
    const QString wie = l && !l->voornaam.isEmpty() ? l->voornaam : u"de leerling"_s;
    return u"Wat oefent "_s + wie + u" tegen volgende week?"_s;
}

QString Lesbladmodel::mailbericht() const {
    return les().mailbericht;
}

void Lesbladmodel::zetMailbericht(const QString& tekst) {
    if (les().mailbericht != tekst)
        m_staat->wijzig([tekst](Les& les) { les.mailbericht = tekst; });
}

// Action bar.

bool Lesbladmodel::volgtOnline() const {
    return administratie().volgtOnlineZonderLesmail(leerling());
}

QList<Les::Verstuurd> Lesbladmodel::mails() const {
    return les().mails;
}

bool Lesbladmodel::naastElkaar(double bladbreedte) {
    return bladbreedte - 52 >= 608;
}
