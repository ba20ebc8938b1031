/*
 * Works out what the screen shows and carries out what the user asks for an item. The pupils, the
 * chosen pupil and the visible items are derived from the administration at each question; what is
 * kept here is the user's own input, such as the chosen id, the search text and the enlarged
 * picture. A change is told with the one signal gewijzigd, after which the screen asks everything
 * again. Adding to a lesson and copying are coroutines that check after waiting whether the model
 * still exists, and end with a message.
 */
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Privekopie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A free coroutine: its arguments live in its own frame, not in a lambda that may be gone.
QCoro::Task<std::optional<QByteArray>> haal(QPointer<Administratie> administratie, Lesstuk stuk) {
    // The administration can be gone by the time the bytes are asked for; the answer is then no
    // content.
    if (!administratie)
        co_return std::nullopt;
    co_return co_await administratie->haalLesstukOp(std::move(stuk));
}

} // namespace

LeerlingmateriaalschermModel::LeerlingmateriaalschermModel(Administratie& administratie,
                                                           std::unique_ptr<Speler> speler,
                                                           Voorkeuren* voorkeuren, QObject* ouder)
    : Materiaalschermbasismodel(administratie, std::move(speler), ouder), m_voorkeuren(voorkeuren) {
    // Any of these changes can alter the list, a name, a count or a subtitle, so all four are
    // passed on as gewijzigd. A braced list needs one type, so a signal with other parameters
    // cannot simply be added to it.
    for (auto signaal : {&Administratie::lessenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &LeerlingmateriaalschermModel::gewijzigd);
    // Preferences are optional. Changes under other keys are ignored, as the column width is the
    // one preference read here.
    if (m_voorkeuren)
        connect(m_voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
            if (sleutel == kolombreedteSleutel)
                emit gewijzigd();
        });
}

// The player belongs to the base class and still exists while this body runs.
LeerlingmateriaalschermModel::~LeerlingmateriaalschermModel() {
    m_speler->stop();
}

// Without an administration the map is empty, and callers then find no pupils and no items.
QMap<QString, QList<Lesstuk>> LeerlingmateriaalschermModel::stukkenPerLeerling() const {
    return m_administratie ? m_administratie->lesstukkenPerLeerling() : QMap<QString, QList<Lesstuk>>();
}

QList<LeerlingmateriaalschermModel::Leerlingrij> LeerlingmateriaalschermModel::leerlingen() const {
    QList<Leerlingrij> rijen;
    if (!m_administratie)
        return rijen;
    const QMap<QString, QList<Lesstuk>> perLeerling = stukkenPerLeerling();
    QList<Leerling> gevonden;
    for (auto plek = perLeerling.cbegin(); plek != perLeerling.cend(); ++plek) {
        // An item whose pupil record is gone still shows, but the pupil has no row to click.
        if (std::optional<Leerling> leerling = m_administratie->leerlingMetId(plek.key()))
            gevonden.append(std::move(*leerling));
    }
    Volgordes::sorteerLeerlingenOpNaam(gevonden);
    // Asked once before the loop, as each call goes through all the items again.
    const std::optional<QString> gekozen = gekozenLeerling();
    for (Leerling& leerling : gevonden) {
        // The number and the comparison both need leerling.id, so they come before the line that
        // moves the pupil into the row.
        const qint64 aantal = perLeerling.value(leerling.id).size();
        const bool isGekozen = gekozen == leerling.id;
        rijen.append(Leerlingrij{std::move(leerling), aantal, isGekozen});
    }
    return rijen;
}

// The id is stored without a check; gekozenLeerling judges at each reading whether it can be used.
void LeerlingmateriaalschermModel::kiesLeerling(const QString& id) {
    if (m_leerlingId == id)
        return;
    m_leerlingId = id;
    emit gewijzigd();
}

// The user's choice holds as long as that pupil has items; otherwise the first pupil by name is
// shown. The stored id is not erased: if the chosen pupil loses the last item another pupil
// appears, and once there is an item again the choice returns.
std::optional<QString> LeerlingmateriaalschermModel::gekozenLeerling() const {
    if (!m_administratie)
        return std::nullopt;
    const QMap<QString, QList<Lesstuk>> perLeerling = stukkenPerLeerling();
    if (m_leerlingId && perLeerling.contains(*m_leerlingId))
        return m_leerlingId;
    QList<Leerling> gevonden;
    for (auto plek = perLeerling.cbegin(); plek != perLeerling.cend(); ++plek) {
        if (std::optional<Leerling> leerling = m_administratie->leerlingMetId(plek.key()))
            gevonden.append(std::move(*leerling));
    }
    // Items can exist while none of their pupils has a record; then there is no pupil to fall back
    // on.
    if (gevonden.isEmpty())
        return std::nullopt;
    Volgordes::sorteerLeerlingenOpNaam(gevonden);
    return gevonden.first().id;
}

// Falls back on the standard title if no pupil is chosen, and also if the chosen one has items but
// no record any more.
QString LeerlingmateriaalschermModel::titel() const {
    const std::optional<QString> gekozen = gekozenLeerling();
    if (m_administratie && gekozen) {
        if (const std::optional<Leerling> leerling = m_administratie->leerlingMetId(*gekozen))
            return leerling->weergavenaam();
    }
    return standaardtitel;
}

void LeerlingmateriaalschermModel::zetZoek(const QString& tekst) {
    if (m_zoek == tekst)
        return;
    m_zoek = tekst;
    emit gewijzigd();
}

QList<Lesstuk> LeerlingmateriaalschermModel::zichtbareStukken() const {
    const std::optional<QString> gekozen = gekozenLeerling();
    if (!gekozen)
        return {};
    const QList<Lesstuk> stukken = stukkenPerLeerling().value(*gekozen);
    // The search text and the names go through the same conversion, so they are compared in the
    // same form. If nothing is left of the search text, all the pupil's items are shown.
    const QString gezocht = zoekvorm(m_zoek);
    if (gezocht.isEmpty())
        return stukken;
    QList<Lesstuk> gevonden;
    for (const Lesstuk& stuk : stukken) {
        if (zoekvorm(stuk.weergavenaam()).contains(gezocht))
            gevonden.append(stuk);
    }
    return gevonden;
}

std::optional<QString> LeerlingmateriaalschermModel::leegtekst() const {
    // Two texts for an empty list: with an empty search field it says there is no material, and
    // after typing "a" it says nothing was found.
    if (!zichtbareStukken().isEmpty())
        return std::nullopt;
    // Any typed character counts, a space too: the teacher searched.
    return m_zoek.isEmpty() ? leeg : nietsGevonden;
}

// Gives kind and date, and adds the instrument if the pupil has two or more enrolments this school
// year. With one enrolment the line reads "kind · date", with two "kind · date · instrument", so
// that the items can be told apart.
QString LeerlingmateriaalschermModel::ondertitel(const Lesstuk& stuk) const {
    // Day and month name follow Belgian Dutch, whatever language the computer is set to.
    QStringList delen{stuk.soortnaam(),
                      QLocale(u"nl_BE"_s).toString(belgischeKalender().dag(stuk.datum), u"d MMM yyyy"_s)};
    if (m_administratie) {
        if (const std::optional<Inschrijving> inschrijving =
                m_administratie->inschrijvingMetId(stuk.inschrijvingId)) {
            // Counts the enrolments in the administration's current school year, not those of the
            // year of the item.
            const QList<Inschrijving> ditJaar = Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(
                *m_administratie, inschrijving->leerlingId, m_administratie->schooljaar());
            if (ditJaar.size() >= 2)
                delen.append(inschrijving->instrument);
        }
    }
    return delen.join(u" \u00B7 "_s);
}

// Looks at the start of the media type, so "audio/mpeg" and "audio/mp4" both count as sound.
bool LeerlingmateriaalschermModel::isGeluid(const Lesstuk& stuk) {
    return stuk.alsMateriaalstuk().soort.startsWith(u"audio/"_s);
}

bool LeerlingmateriaalschermModel::isBeeld(const Lesstuk& stuk) {
    return stuk.alsMateriaalstuk().soort.startsWith(u"image/"_s);
}

bool LeerlingmateriaalschermModel::speelt(const Lesstuk& stuk) const {
    return isGeluid(stuk) && m_speler->speelt() == stuk.alsMateriaalstuk().id;
}

// A recording of 90 seconds that is playing at second 12 gives the text for 12, and otherwise the
// one for 90. A recording without a known length gets no text, not even while it plays.
std::optional<QString> LeerlingmateriaalschermModel::duurtekst(const Lesstuk& stuk) const {
    if (!isGeluid(stuk))
        return std::nullopt;
    const std::optional<double> duur = stuk.alsMateriaalstuk().duur;
    if (!duur)
        return std::nullopt;
    return Les::duurTekst(speelt(stuk) ? m_speler->positie() : *duur);
}

QString LeerlingmateriaalschermModel::activeertekst(const Lesstuk& stuk) const {
    if (!isGeluid(stuk))
        return u"Openen"_s;
    return speelt(stuk) ? u"Pauzeren"_s : u"Afspelen"_s;
}

// The preference wins if there are preferences; m_kolombreedte serves only without them. A stored
// value outside the limits is brought back within them at reading, and a missing one becomes the
// standard width.
double LeerlingmateriaalschermModel::kolombreedte() const {
    if (!m_voorkeuren)
        return m_kolombreedte;
    return std::clamp(m_voorkeuren->getal(kolombreedteSleutel).value_or(standaardKolombreedte),
                      kleinsteKolombreedte, grootsteKolombreedte);
}

void LeerlingmateriaalschermModel::zetKolombreedte(double breedte) {
    // Clamped before storing and comparing, so a drag beyond the limit ends up as the limit
    // itself.
    breedte = std::clamp(breedte, kleinsteKolombreedte, grootsteKolombreedte);
    if (m_voorkeuren) {
        m_voorkeuren->zet(kolombreedteSleutel, breedte); // its change signal tells the screen
        return;
    }
    if (m_kolombreedte == breedte)
        return;
    m_kolombreedte = breedte;
    emit gewijzigd();
}

void LeerlingmateriaalschermModel::sluitMelding() {
    zetMelding(std::nullopt);
}

void LeerlingmateriaalschermModel::sluitVergroot() {
    // Returning here keeps the closing of the sheet from causing another round of updates when the
    // model had already let go of the picture.
    if (!m_vergroot)
        return;
    m_vergroot.reset();
    emit gewijzigd();
}

// Sound is played, a picture is enlarged and anything else, drawings included, is opened as a
// temporary copy. The tasks of speelAf and open are not kept: a QCoro task starts at once and runs
// on without its holder.
void LeerlingmateriaalschermModel::activeer(const Lesstuk& stuk) {
    if (isGeluid(stuk)) {
        speelAf(stuk);
        return;
    }
    // Pictures are always attachments.
    if (isBeeld(stuk) && stuk.inhoud.alsBijlage()) {
        // Storing the item and signalling is enough; the screen opens the sheet in toonVensters
        // and calls sluitVergroot when it closes.
        m_vergroot = stuk;
        emit gewijzigd();
        return;
    }
    open(stuk);
}

QCoro::Task<> LeerlingmateriaalschermModel::speelAf(Lesstuk stuk) {
    const QPointer<Administratie> administratie = m_administratie;
    // The function given to the player captures a weak pointer and a copy of the item, not this
    // model, so fetching the bytes does not need the model to be alive.
    QCoro::Task<> spelen = m_speler->speel(stuk.alsMateriaalstuk().id,
                                           [administratie, stuk] { return haal(administratie, stuk); });
    co_await spelen;
}

// The one source of bytes for both opening and saving, so a drawing comes out as a PNG in either
// case. The item is taken by value because the coroutine can outlast the caller's copy; the
// pointer tekening points into that own copy and stays valid while waiting.
QCoro::Task<std::optional<QByteArray>> LeerlingmateriaalschermModel::inhoud(Lesstuk stuk) {
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return std::nullopt;
    if (const QString* tekening = stuk.inhoud.tekeningId())
        co_return co_await maakTekeningPng(*administratie, stuk.lesId, *tekening, 2.0);
    co_return co_await administratie->haalLesstukOp(stuk);
}

QString LeerlingmateriaalschermModel::schrijfTijdelijk(const QByteArray& gegevens, const Lesstuk& stuk) {
    // For "Scan.PDF" the size is 8 and the last dot is at 4, so achter is 4 and the name splits
    // into "Scan" and ".PDF". With "les.1.pdf" the last dot decides, giving "les.1" and ".pdf".
    const QString naam = stuk.bestandsnaam();
    // The name keeps its extension as written ("Scan.PDF"); only the part before it may be cut.
    const qsizetype achter = naam.size() - naam.lastIndexOf(u'.');
    return Privekopie::schrijf(gegevens, kopiemap, stuk.id(), naam.chopped(achter), naam.right(achter),
                               u"het stuk heeft geen bruikbare id"_s);
}

// The first function fetches the bytes, the second writes them to a private copy and couples its
// path to the form in which the screen must show it.
QCoro::Task<> LeerlingmateriaalschermModel::open(Lesstuk stuk) {
    return toonKopie([this, stuk] { return inhoud(stuk); }, stuk.weergavenaam(),
                     [stuk](const QByteArray& data) {
                         // The preview decides by the attachment's kind; a drawing is a picture by now.
                         Les::Bijlage vorm =
                             stuk.inhoud.alsBijlage() ? *stuk.inhoud.alsBijlage() : Les::Bijlage{};
                         // An item that is not an attachment gets one made up for the preview. For
                         // a drawing the kind is set to PNG, since that is what inhoud delivered.
                         if (!stuk.inhoud.alsBijlage()) {
                             const Materiaalstuk stukvorm = stuk.alsMateriaalstuk();
                             vorm = Les::Bijlage{stukvorm.id, stuk.naam,
                                                 stuk.inhoud.tekeningId() ? u"image/png"_s : stukvorm.soort,
                                                 stukvorm.gemaaktOp, stukvorm.duur};
                         }
                         return Bekijken{schrijfTijdelijk(data, stuk), vorm};
                     });
}

QCoro::Task<> LeerlingmateriaalschermModel::downloaden(Lesstuk stuk, QString pad) {
    return bewaarInhoud([this, stuk] { return inhoud(stuk); }, stuk.weergavenaam(), std::move(pad));
}

// The lesson days are those of the pupil behind the item's enrolment, counted from the
// administration's clock and at most aantalLesdagen of them.
QList<Lesdag> LeerlingmateriaalschermModel::lesdagen(const Lesstuk& stuk) const {
    if (!m_administratie)
        return {};
    const std::optional<Inschrijving> inschrijving = m_administratie->inschrijvingMetId(stuk.inschrijvingId);
    return m_administratie->komendeLesdagen(inschrijving ? inschrijving->leerlingId : QString(),
                                            m_administratie->klok().nu(), aantalLesdagen,
                                            Kalender::vanHetSysteem());
}

// Uses the same clock as lesdagen, so that a title and the choice of days start from the same
// present.
QString LeerlingmateriaalschermModel::lesdagtitel(const Lesdag& dag) const {
    return dag.titel(m_administratie ? m_administratie->klok().nu() : QDateTime::currentDateTime());
}

QCoro::Task<> LeerlingmateriaalschermModel::voegToeAanLes(Lesstuk stuk, Lesdag dag) {
    // Both pointers are weak, because the model and the administration can each disappear during
    // the wait.
    QPointer<LeerlingmateriaalschermModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    begin();
    const std::optional<Inschrijving> inschrijving = administratie->inschrijvingMetId(stuk.inschrijvingId);
    // Looked up before the wait, while the administration is certainly there.
    const std::optional<QString> naam = inschrijving ? leerlingnaam(*inschrijving) : std::nullopt;
    const bool gelukt = co_await administratie->voegToeAanLes(stuk, dag);
    // With the model gone no member may be touched, so neither the message nor eindig follows.
    if (!zelf)
        co_return;
    // The administration is tested again, as it may have vanished during the wait. Without a known
    // name the confirmation speaks of "de leerling".
    zetMelding(
        gelukt ? dag.bevestiging(stuk.weergavenaam(), naam.value_or(u"de leerling"_s),
                                 administratie ? administratie->klok().nu() : QDateTime::currentDateTime())
               : reden());
    eindig();
}

// Follows the same pattern as voegToeAanLes. Of the copy that comes back only its presence counts:
// it decides between the confirmation and the reason for failing.
QCoro::Task<> LeerlingmateriaalschermModel::kopieerNaarEigenMateriaal(Lesstuk stuk) {
    QPointer<LeerlingmateriaalschermModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    begin();
    const std::optional<Materiaalstuk> kopie = co_await administratie->kopieerNaarEigenMateriaal(stuk);
    if (!zelf)
        co_return;
    zetMelding(kopie ? gekopieerd(stuk) : reden());
    eindig();
}

// Gives no name if the pupil's record is missing, which leaves the replacement wording to the
// caller.
std::optional<QString> LeerlingmateriaalschermModel::leerlingnaam(const Inschrijving& inschrijving) const {
    if (!m_administratie)
        return std::nullopt;
    const std::optional<Leerling> leerling = m_administratie->leerlingMetId(inschrijving.leerlingId);
    if (!leerling)
        return std::nullopt;
    return leerling->weergavenaam();
}

QString LeerlingmateriaalschermModel::gekopieerd(const Lesstuk& stuk) {
    return u"\u201C"_s + stuk.weergavenaam() +
           u"\u201D staat in je eigen materiaal: in Bibliotheek, bij Eigen materiaal."_s;
}

QString LeerlingmateriaalschermModel::nietGeopend(const Lesstuk& stuk) {
    return nietGeopendTekst(stuk.weergavenaam());
}

QString LeerlingmateriaalschermModel::nietBewaard(const Lesstuk& stuk) {
    return nietBewaardTekst(stuk.weergavenaam());
}

// The screen calls this from its hideEvent.
void LeerlingmateriaalschermModel::stopSpeler() {
    m_speler->stop();
}

// Prefers the administration's own error text. An absent or empty one gives the general text, so
// the message is not blank.
QString LeerlingmateriaalschermModel::reden() const {
    if (m_administratie && m_administratie->laadfout() && !m_administratie->laadfout()->isEmpty())
        return *m_administratie->laadfout();
    return mislukt;
}
