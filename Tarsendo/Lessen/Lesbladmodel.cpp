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

Lesbladstaat& Lesbladmodel::staat() const {
    return *m_staat;
}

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
    return Lesbladregels::afgelastOmschrijving(les());
}

QString Lesbladmodel::eigenReden() const {
    return Lesbladregels::eigenReden(les());
}

void Lesbladmodel::kiesReden(Les::Afgelasting::Reden reden) {
    Lesbladregels::kiesReden(*m_staat, reden);
}

void Lesbladmodel::zetEigenReden(const QString& tekst) {
    Lesbladregels::zetEigenReden(*m_staat, tekst);
}

void Lesbladmodel::gingTochDoor() {
    Lesbladregels::gingTochDoor(*m_staat);
}

// Reminder and previous assignments.

std::optional<Les> Lesbladmodel::vorigeLes() const {
    return administratie().vorigeLesVanInschrijving(m_inschrijving.id, datum(), m_kalender);
}

std::optional<Les> Lesbladmodel::vorigeLesMetOpdrachten() const {
    return administratie().vorigeLesMetOpdrachten(m_inschrijving.id, datum(), m_kalender);
}

bool Lesbladmodel::toontHerinnering() const {
    return !les().vorigeKeerVerborgen && Lesbladregels::toontHerinnering(les(), vorigeLes());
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
    Lesbladregels::verbergHerinnering(*m_staat);
}

void Lesbladmodel::neemOpdrachtenOver() {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    if (vorige && !alOvergenomen())
        m_staat->wijzig([vorige = *vorige](Les& les) { les.neemOpdrachtenOver(vorige); });
}

// Text fields.

QString Lesbladmodel::tekst(Veld veld) const {
    return les().*Lesbladregels::veldVan(veld);
}

void Lesbladmodel::zetTekst(Veld veld, const QString& tekst) {
    Lesbladregels::zetTekst(*m_staat, veld, tekst);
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
    Lesbladregels::zetMailbericht(*m_staat, tekst);
}

// Action bar.

bool Lesbladmodel::volgtOnline() const {
    return administratie().volgtOnlineZonderLesmail(leerling());
}

QList<Les::Verstuurd> Lesbladmodel::mails() const {
    return les().mails;
}

bool Lesbladmodel::naastElkaar(double bladbreedte) {
    return Lesbladregels::naastElkaar(bladbreedte);
}
