/*
 * Keeps the state behind the sheet: the place in the list of enrolments, the loaded year, the
 * marks on its hours and the outcome of saving. Clicks change only the marks in memory; bewaar()
 * writes them to the administration and, for a pupil without a weekly hour, has stelVoor() ask for
 * a proposal. laad() has to deliver the year before there are rows to show or anything can be
 * saved. Both loading and proposing suspend, and the turn and load counters let them drop an
 * answer that comes too late. Views follow along through gewijzigd.
 */
#include "Tarsendo/Lesmomenten/LesmomentkiezerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LesmomentkiezerModel::kaarttitel = u"Lesuren"_s;
const QString LesmomentkiezerModel::kaartsymbool = u"clock"_s;

LesmomentkiezerModel::LesmomentkiezerModel(Administratie& administratie, QStringList inschrijvingIds,
                                           std::function<void()> sluit, std::function<void()> weekrooster,
                                           QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_inschrijvingIds(std::move(inschrijvingIds))
    , m_sluit(std::move(sluit))
    , m_weekrooster(std::move(weekrooster)) {
    // The stored marks are there before the year is loaded; laad() later removes those whose hour
    // the year does not have.
    m_keuzes = keuzesVan(m_administratie, huidigeInschrijvingId());
    // Changes in the administration are only passed on. The marks are not read again, so clicks
    // that were not saved yet survive them.
    for (auto signaal : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&m_administratie, signaal, this, &LesmomentkiezerModel::gewijzigd);
}

// In the result a missing id means off, false means the hour is possible and true means it is
// preferred. Without an id, or with an enrolment that no longer exists, it is empty.
QHash<QString, bool> LesmomentkiezerModel::keuzesVan(const Administratie& administratie,
                                                     const std::optional<QString>& inschrijvingId) {
    QHash<QString, bool> uit;
    if (!inschrijvingId)
        return uit;
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(*inschrijvingId);
    if (!inschrijving)
        return uit;
    // When an hour is stored twice, the preference wins whatever the order: false and then true
    // gives true, and so does true and then false.
    for (const Lesmomentkeuze& keuze : inschrijving->lesmomenten)
        uit.insert(keuze.lesuurId, uit.value(keuze.lesuurId, false) || keuze.voorkeur);
    return uit;
}

std::optional<QString> LesmomentkiezerModel::huidigeInschrijvingId() const {
    // This also covers an empty list, where index 0 is already out of range.
    if (m_index < 0 || m_index >= m_inschrijvingIds.size())
        return std::nullopt;
    return m_inschrijvingIds.at(m_index);
}

// Looked up again on each call, so the texts follow the stored data. The pupil can be missing
// while the enrolment is there, and callers check the two separately.
LesmomentkiezerModel::Huidig LesmomentkiezerModel::huidig() const {
    Huidig h;
    if (const std::optional<QString> id = huidigeInschrijvingId())
        h.inschrijving = m_administratie.inschrijvingMetId(*id);
    if (h.inschrijving)
        h.leerling = m_administratie.leerlingMetId(h.inschrijving->leerlingId);
    return h;
}

std::optional<Leerling> LesmomentkiezerModel::leerling() const {
    return huidig().leerling;
}

QList<Lesuur> LesmomentkiezerModel::urenVan(const Roosterjaar& jaar, const QString& academieId) {
    QList<Lesuur> uren = jaar.weeklesuren();
    uren.removeIf([&](const Lesuur& uur) { return uur.academieId != academieId; });
    return uren;
}

// Empty until the year is loaded, and also when the pupil is unknown, because the academy that
// selects the hours comes from the pupil.
QList<Lesuur> LesmomentkiezerModel::uren() const {
    if (!m_jaar)
        return {};
    const Huidig h = huidig();
    if (!h.inschrijving || !h.leerling)
        return {};
    return urenVan(*m_jaar, h.leerling->academieId);
}

QList<LesmomentkiezerModel::Dagrij> LesmomentkiezerModel::dagen() const {
    QList<Dagrij> rijen;
    QList<QList<Lesuur>> perDag;
    for (const Lesuur& uur : uren()) {
        // A new row starts whenever the weekday differs from that of the hour before, so the hours
        // must come grouped by day. Two on Monday and one on Wednesday give two rows; Tuesday gets
        // none. perDag grows in step with rijen, and the loop below pairs them by index.
        if (rijen.isEmpty() || rijen.last().weekdag != uur.weekdag) {
            rijen.append(Dagrij{uur.weekdag, Weergave::metHoofdletter(Weekdagen::naam(uur.weekdag)), {}, {}});
            perDag.append(QList<Lesuur>());
        }
        const auto keuze = m_keuzes.constFind(uur.id);
        // Absent is off, true is preferred and false is possible.
        const Stand stand = keuze == m_keuzes.cend() ? Stand::uit : *keuze ? Stand::voorkeur : Stand::kan;
        rijen.last().uren.append(Uurbadge{uur.id, uur.tijdvak(), stand});
        perDag.last().append(uur);
    }
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        for (const Lesmomentblok& blok : Lesmomentblok::vanLesuren(perDag.at(i))) {
            // A block of one hour would only repeat the badge of that hour.
            if (blok.lesuurIds.size() < 2)
                continue;
            // The block counts as marked when each of its hours is, preferred or not. With one of
            // two hours marked it still shows as off, and a click adds the other. A block badge
            // itself does not show a preference.
            const bool alles =
                std::ranges::all_of(blok.lesuurIds, [&](const QString& id) { return m_keuzes.contains(id); });
            rijen[i].blokken.append(Blokbadge{blok,
                                              u"hele blok "_s + tijdVanMinuten(blok.beginMinuut) + u'\u2013' +
                                                  tijdVanMinuten(blok.eindMinuut),
                                              alles ? Stand::kan : Stand::uit,
                                              alles ? u"Klik om het hele blok te wissen"_s
                                                    : u"Klik: alle uren van dit blok kunnen"_s});
        }
    }
    return rijen;
}

QString LesmomentkiezerModel::naam() const {
    const Huidig h = huidig();
    if (h.leerling && !h.leerling->voornaam.isEmpty())
        return h.leerling->voornaam;
    // Chosen to fit inside a sentence; statustekst() gives it a capital where it opens one.
    return u"deze leerling"_s;
}

QString LesmomentkiezerModel::titel() const {
    return u"Wanneer kan "_s + naam() + u'?';
}

QString LesmomentkiezerModel::ondertitel() const {
    const Huidig h = huidig();
    if (!h.inschrijving)
        return {};
    QStringList delen;
    if (h.leerling)
        delen.append(h.leerling->weergavenaam());
    if (!h.inschrijving->instrument.isEmpty())
        delen.append(h.inschrijving->instrument);
    if (const std::optional<QString> leerjaar = h.inschrijving->leerjaartekst())
        delen.append(u"leerjaar "_s + *leerjaar);
    delen.append(h.inschrijving->schooljaar.label());
    return delen.join(Weergave::deelscheiding);
}

std::optional<QString> LesmomentkiezerModel::positie() const {
    if (m_inschrijvingIds.size() < 2)
        return std::nullopt;
    // The index counts from zero: index 1 in a list of five reads "2 van 5".
    return QString::number(m_index + 1) + u" van "_s + QString::number(m_inschrijvingIds.size());
}

QString LesmomentkiezerModel::instructie() const {
    return u"Klik de lesuren aan waarop "_s + naam() +
           u" kan. Klik een tweede keer om als voorkeur te markeren. Een derde klik wist de selectie."_s;
}

QString LesmomentkiezerModel::overnemingsuitleg() const {
    const QString label = m_jaar ? m_jaar->schooljaar.label() : QString();
    return u"Maak ze in het weekrooster van "_s + label + u": klik op een vrije plek voor een lesuur."_s;
}

QString LesmomentkiezerModel::weekroosterknop() const {
    // For a year other than the one the application is in, the button names that year, because
    // pressing it also switches to it.
    if (!m_jaar || m_jaar->schooljaar == m_administratie.schooljaar())
        return u"Open het weekrooster"_s;
    return u"Toon "_s + m_jaar->schooljaar.label();
}

QCoro::Task<> LesmomentkiezerModel::naarWeekrooster() {
    if (!m_jaar)
        co_return;
    QPointer<LesmomentkiezerModel> zelf(this);
    // Copied, since volgende() can clear m_jaar while the switch is awaited.
    const Schooljaar jaar = m_jaar->schooljaar;
    // The switch comes before the closing and the timetable, so that the timetable opens in the
    // right year. If the model is gone after the wait, neither callback runs.
    if (jaar != m_administratie.schooljaar()) {
        QCoro::Task<> keuze = m_administratie.kiesSchooljaar(jaar);
        co_await keuze;
        if (!zelf)
            co_return;
    }
    // Closing may take the sheet, and this model with it.
    const std::function<void()> sluit = zelf->m_sluit;
    const std::function<void()> weekrooster = zelf->m_weekrooster;
    if (sluit)
        sluit();
    if (weekrooster)
        weekrooster();
}

QString LesmomentkiezerModel::tellers() const {
    if (m_keuzes.isEmpty())
        return u"Nog niets aangeduid"_s;
    // Iterating the hash yields its values, so this counts the marks that are true. Three marks of
    // which one is preferred give "3 lesuren" followed by "1 met voorkeur".
    const auto voorkeuren = std::count(m_keuzes.cbegin(), m_keuzes.cend(), true);
    QString tekst = QString::number(m_keuzes.size()) + u" lesuren"_s;
    if (voorkeuren > 0)
        tekst += Weergave::deelscheiding.toString() + QString::number(voorkeuren) + u" met voorkeur"_s;
    return tekst;
}

QString LesmomentkiezerModel::statustekst() const {
    if (!m_uitkomst)
        return tellers();
    switch (m_uitkomst->soort) {
    case Uitkomst::Soort::geplaatst: {
        // An outcome of this kind must carry its hour; value() throws when it is empty.
        const Lesuur& uur = m_uitkomst->lesuur.value();
        return u"Voorstel: "_s + Weekdagen::naam(uur.weekdag) + u' ' + uur.tijdvak();
    }
    case Uitkomst::Soort::nergens:
        return u"Bewaard. Op de gekozen lesmomenten is nu geen plaats; bekijk het in Voorlopig lesrooster."_s;
    case Uitkomst::Soort::heeftAlLesuur:
        return u"Bewaard. "_s + Weergave::metHoofdletter(naam()) + u" heeft al een lesuur."_s;
    case Uitkomst::Soort::geenKeuzes:
        return u"Bewaard, zonder lesmomenten."_s;
    }
    return {};
}

std::optional<QString> LesmomentkiezerModel::statussymbool() const {
    if (!m_uitkomst)
        return std::nullopt;
    switch (m_uitkomst->soort) {
    case Uitkomst::Soort::geplaatst:
        return u"sparkles"_s;
    case Uitkomst::Soort::nergens:
        return u"exclamationmark.triangle"_s;
    case Uitkomst::Soort::heeftAlLesuur:
    case Uitkomst::Soort::geenKeuzes:
        return u"checkmark"_s;
    }
    return std::nullopt;
}

QList<LesmomentkiezerModel::Knop> LesmomentkiezerModel::knoppen() const {
    using A = Knop::Actie;
    using S = Knop::Sneltoets;
    // With three enrolments this holds at index 0 and 1, and not at index 2.
    const bool meer = m_index + 1 < m_inschrijvingIds.size();
    if (!m_uitkomst) {
        // These buttons also show while a proposal is running. Bewaar is disabled then, but Sla
        // over stays available, so the user need not wait for the planner.
        QList<Knop> knoppen{{m_inschrijvingIds.size() < 2 ? u"Later"_s : u"Stop"_s, A::sluit, false, false,
                             S::annuleer, true}};
        if (meer)
            knoppen.append({u"Sla over"_s, A::slaOver, false, true, S::geen, true});
        knoppen.append({u"Bewaar"_s, A::bewaar, true, false, S::standaard, m_jaar && !m_bezig});
        return knoppen;
    }
    if (!meer)
        return {{u"Klaar"_s, A::sluit, true, false, S::standaard, true}};
    return {{u"Stop"_s, A::sluit, false, false, S::annuleer, true},
            {u"Volgende leerling"_s, A::volgende, true, false, S::standaard, !m_bezig}};
}

void LesmomentkiezerModel::druk(Knop::Actie actie) {
    // A press arrives queued, when the state may have changed since the click. Only an action that
    // is offered and enabled at this moment is carried out.
    const QList<Knop> aangeboden = knoppen();
    if (std::ranges::none_of(aangeboden, [&](const Knop& k) { return k.actie == actie && k.aan; }))
        return;
    switch (actie) {
    case Knop::Actie::sluit:
        // The callback is copied first: closing may destroy this model, and with it the member
        // that would still be running.
        if (const std::function<void()> sluit = m_sluit)
            sluit();
        return;
    case Knop::Actie::slaOver:
    case Knop::Actie::volgende:
        volgende();
        return;
    case Knop::Actie::bewaar:
        bewaar();
        return;
    }
}

QCoro::Task<> LesmomentkiezerModel::laad() {
    // Each load takes a new number. If load 2 starts while load 1 is under way, the answer to load
    // 1 finds m_lading at 2 and is dropped, also when both are for the same pupil.
    const quint64 lading = ++m_lading;
    const Huidig h = huidig();
    if (!h.inschrijving)
        co_return;
    QPointer<LesmomentkiezerModel> zelf(this);
    const quint64 beurt = m_beurt;
    QCoro::Task<Roosterjaar> taak = m_administratie.haalRoosterjaar(h.inschrijving->schooljaar);
    Roosterjaar geladen = co_await taak;
    // Another pupil, or a newer load, wins over this answer.
    if (!zelf || zelf->m_beurt != beurt || zelf->m_lading != lading)
        co_return;
    QSet<QString> ids;
    for (const Lesuur& uur : geladen.weeklesuren())
        ids.insert(uur.id);
    // A year without any weekly hour (or one that could not be read) tells nothing about the marks.
    if (!ids.isEmpty()) {
        // The keys are copied, so marks can be removed while going through them. Without this step
        // the counters would include hours that the year no longer has.
        const QList<QString> gemarkeerd = zelf->m_keuzes.keys();
        for (const QString& id : gemarkeerd)
            if (!ids.contains(id))
                zelf->m_keuzes.remove(id);
    }
    zelf->m_jaar = std::move(geladen);
    emit zelf->gewijzigd();
}

void LesmomentkiezerModel::klik(const QString& lesuurId) {
    // One hour goes round in three clicks: absent becomes false, false becomes true, and true is
    // taken out again.
    const auto keuze = m_keuzes.find(lesuurId);
    if (keuze == m_keuzes.end())
        m_keuzes.insert(lesuurId, false);
    else if (!*keuze)
        *keuze = true;
    else
        m_keuzes.erase(keuze);
    emit gewijzigd();
}

void LesmomentkiezerModel::klikBlok(const Lesmomentblok& blok) {
    // The same test as in dagen(), so a click does what the help text of the badge says. Take
    // three hours of which one is preferred, one possible and one off: the first click adds the
    // third as possible and leaves the preference alone, the second clears all three.
    const bool alles =
        std::ranges::all_of(blok.lesuurIds, [&](const QString& id) { return m_keuzes.contains(id); });
    for (const QString& id : blok.lesuurIds) {
        if (alles)
            m_keuzes.remove(id);
        else if (!m_keuzes.contains(id))
            m_keuzes.insert(id, false);
    }
    emit gewijzigd();
}

void LesmomentkiezerModel::bewaar() {
    // Once the pupil's outcome shows, nothing more is stored for it.
    if (!m_jaar || m_bezig || m_uitkomst)
        return;
    const Huidig h = huidig();
    if (!h.inschrijving)
        return;
    QList<Lesmomentkeuze> gekozen;
    // Goes through the hours on the sheet and not through the marks, so a mark for an hour that is
    // not shown is not saved, and the choices follow the order of the timetable.
    for (const Lesuur& uur : uren())
        if (const auto keuze = m_keuzes.constFind(uur.id); keuze != m_keuzes.cend())
            gekozen.append(Lesmomentkeuze::vanLesuur(uur, *keuze));
    // An empty list is passed on as well: a pupil whose marks were all cleared is saved that way.
    m_administratie.zetLesmomentkeuzes(gekozen, h.inschrijving->id);

    if (gekozen.isEmpty()) {
        m_uitkomst = Uitkomst::van(Uitkomst::Soort::geenKeuzes);
        emit gewijzigd();
        return;
    }
    // Takes in the weekly hours of the whole year, not just those of the pupil's academy. An
    // enrolment that already has one of them gets no proposal.
    QSet<QString> week;
    for (const Lesuur& uur : m_jaar->weeklesuren())
        week.insert(uur.id);
    if (h.inschrijving->eersteLesuurIdIn(week)) {
        m_uitkomst = Uitkomst::van(Uitkomst::Soort::heeftAlLesuur);
        emit gewijzigd();
        return;
    }
    // Set and announced before the proposal starts, so a second save is refused and the button can
    // show as disabled during the wait.
    m_bezig = true;
    emit gewijzigd();
    stelVoor();
}

QCoro::Task<> LesmomentkiezerModel::stelVoor() {
    const std::optional<QString> id = huidigeInschrijvingId();
    if (!id)
        co_return;
    QPointer<LesmomentkiezerModel> zelf(this);
    const quint64 beurt = m_beurt;
    // Kept here: the planner call must outlive this model if the sheet goes while it runs.
    const Voorsteller voorsteller = m_voorsteller;
    // A planner set in m_voorsteller takes the place of the administration's own.
    QCoro::Task<std::optional<Lesuur>> taak =
        voorsteller ? voorsteller(*id) : m_administratie.stelLesuurVoor(*id);
    const std::optional<Lesuur> uur = co_await taak;
    // The answer belongs to the pupil it was asked for; once the sheet moved on it is not shown.
    if (!zelf || zelf->m_beurt != beurt)
        co_return;
    // Without an hour the outcome is that there is no place; the marks were stored before the
    // question was asked and remain.
    zelf->m_uitkomst = uur ? Uitkomst::geplaatst(*uur) : Uitkomst::van(Uitkomst::Soort::nergens);
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

void LesmomentkiezerModel::volgende() {
    if (m_index + 1 >= m_inschrijvingIds.size()) {
        if (const std::function<void()> sluit = m_sluit)
            sluit();
        return;
    }
    ++m_index;
    // From here on, answers to a load or proposal of the former pupil no longer match and are
    // dropped.
    ++m_beurt;
    // Marks of the former pupil that were not saved are lost here, which is what skipping amounts
    // to.
    m_keuzes = keuzesVan(m_administratie, huidigeInschrijvingId());
    m_uitkomst.reset();
    // The next enrolment may belong to another school year. Without the year no hours are shown
    // and nothing can be saved until laad() has brought it in.
    m_jaar.reset();
    // A proposal still running is the former pupil's: this one is not waiting for it.
    m_bezig = false;
    // Announced before the load, so the sheet can turn to the new pupil without waiting for the
    // year.
    emit gewijzigd();
    laad();
}
