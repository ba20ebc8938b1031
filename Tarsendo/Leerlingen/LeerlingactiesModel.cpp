/*
 * Holds what is pending, a question, a deletion or a chooser, and carries out the answer. The
 * dialog kind, title, message and buttons are all derived from that state through dialoog(), and
 * bevestig and sluit use the same choice, so the answer goes to the item that is shown. Pending
 * state is emptied and signalled before an action runs, since the action may set something new or
 * remove this object. The two coroutines copy what they need before waiting and check afterwards
 * what still exists. Outcomes are reported through the callbacks.
 */
#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/Leerlingverwijdering.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

using Soort = Leerlingvraag::Soort;

LeerlingactiesModel::LeerlingactiesModel(Administratie& administratie, std::function<void()> klaar,
                                         std::function<void(const QString&)> melding, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_klaar(std::move(klaar))
    , m_melding(std::move(melding)) {}

// Replaces the pending question; an empty one clears it. A question about lesson moments has no
// dialog of its own: it leads to a lookup, whose result opens the chooser.
void LeerlingactiesModel::vraag(std::optional<Leerlingvraag> vraag) {
    const QString oud = m_vraag ? m_vraag->id() : QString();
    const bool nieuw = vraag && vraag->id() != oud;
    m_vraag = std::move(vraag);
    if (nieuw && m_vraag->soort == Soort::lesmomenten) {
        // Taken out before the signal, so listeners never see this kind as pending.
        const Leerlingvraag lesmomentvraag = *std::exchange(m_vraag, std::nullopt);
        emit gewijzigd();
        lesmomenten(lesmomentvraag);
        return;
    }
    emit gewijzigd();
}

void LeerlingactiesModel::verwijder(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

LeerlingactiesModel::Dialoog LeerlingactiesModel::dialoog() const {
    // The order here is the priority: deletion, then question, then chooser. If a deletion arrives
    // while an archive question is open, the deletion is shown first; closing it resets only the
    // deletion, and the question comes up again.
    if (m_verwijdering)
        return Dialoog::verwijderen;
    if (m_vraag) {
        switch (m_vraag->soort) {
        case Soort::inschrijven:
            return Dialoog::inschrijven;
        case Soort::archiveren:
            return Dialoog::archiveren;
        case Soort::opvragen:
            return Dialoog::opvragen;
        case Soort::lesmomenten:
            break; // never stays pending
        }
    }
    if (m_kiezer)
        return Dialoog::kiezer;
    return Dialoog::geen;
}

QString LeerlingactiesModel::titel() const {
    switch (dialoog()) {
    case Dialoog::inschrijven:
        // One id gives the singular sentence, any other number the count: three ids give "3
        // leerlingen archiveren?" in the case below.
        if (m_vraag->ids.size() == 1)
            return u"Deze leerling inschrijven voor "_s + m_vraag->jaar.label() + u'?';
        return QString::number(m_vraag->ids.size()) + u" leerlingen inschrijven voor "_s +
               m_vraag->jaar.label() + u'?';
    case Dialoog::archiveren:
        if (m_vraag->ids.size() == 1)
            return u"Deze leerling archiveren?"_s;
        return QString::number(m_vraag->ids.size()) + u" leerlingen archiveren?"_s;
    case Dialoog::verwijderen:
        return m_verwijdering->titel();
    default:
        return {};
    }
}

QString LeerlingactiesModel::bericht() const {
    switch (dialoog()) {
    case Dialoog::inschrijven:
        // The first of the two years is the current one. For the other year the text also explains
        // what is carried over from this year.
        if (m_vraag->jaar == m_administratie->huidigEnVolgendSchooljaar().constFirst())
            return u"Wie al ingeschreven is, blijft ongewijzigd. De anderen krijgen een inschrijving die je "
                   u"op hun fiche aanvult."_s;
        return u"Wie al ingeschreven is, blijft ongewijzigd. Wie dit jaar les volgt, gaat mee met dezelfde "
               u"vakken en een leerjaar hoger waar dat kan; de anderen krijgen een inschrijving die je op "
               u"hun fiche aanvult. De lesuren kies je later."_s;
    case Dialoog::archiveren:
        return u"Ze verdwijnen uit de lijsten en uit hun lesmomenten. Hun lessen blijven bewaard, en je "
               u"kunt ze terugzetten."_s;
    case Dialoog::verwijderen:
        return m_verwijdering->uitleg;
    default:
        return {};
    }
}

QList<LeerlingactiesModel::Knop> LeerlingactiesModel::knoppen() const {
    const Knop annuleer{u"Annuleer"_s, Knoprol::annuleer};
    switch (dialoog()) {
    case Dialoog::inschrijven:
        return {{u"Schrijf in"_s, Knoprol::gewoon}, annuleer};
    case Dialoog::archiveren:
        return {{u"Archiveer"_s, Knoprol::destructief}, annuleer};
    case Dialoog::verwijderen:
        return {{m_verwijdering->knop, Knoprol::destructief}, annuleer};
    // The sheets for opvragen and the chooser bring their own buttons, so there are none here.
    default:
        return {};
    }
}

// Each case moves the pending item into a local, signals and only then acts. Acting first would
// let the clean-up afterwards wipe out something the action had just made pending.
QCoro::Task<> LeerlingactiesModel::bevestig() {
    switch (dialoog()) {
    case Dialoog::inschrijven: {
        const Leerlingvraag vraag = *std::exchange(m_vraag, std::nullopt);
        emit gewijzigd();
        return schrijfIn(vraag);
    }
    case Dialoog::archiveren: {
        const Leerlingvraag vraag = *std::exchange(m_vraag, std::nullopt);
        emit gewijzigd();
        // May end in the host's klaar, which can take this object along, so no member is used
        // after it.
        archiveer(vraag);
        break;
    }
    case Dialoog::verwijderen: {
        // The local keeps the action alive: the optional that exchange returns is gone at the end
        // of this line.
        const std::function<void()> uitvoeren = std::exchange(m_verwijdering, std::nullopt)->uitvoeren;
        emit gewijzigd();
        if (uitvoeren)
            uitvoeren();
        break;
    }
    default:
        break;
    }
    // A task that is already finished, so the caller can await every case in the same way.
    return []() -> QCoro::Task<> { co_return; }();
}

// Drops just the item that dialoog() picks and leaves others pending. With nothing open there is
// no signal either.
void LeerlingactiesModel::sluit() {
    switch (dialoog()) {
    case Dialoog::verwijderen:
        m_verwijdering.reset();
        break;
    case Dialoog::inschrijven:
    case Dialoog::archiveren:
    case Dialoog::opvragen:
        m_vraag.reset();
        break;
    case Dialoog::kiezer:
        m_kiezer.reset();
        break;
    case Dialoog::geen:
        return;
    }
    emit gewijzigd();
}

// Takes the question by value: the caller's local is gone once this coroutine has been suspended.
QCoro::Task<> LeerlingactiesModel::schrijfIn(Leerlingvraag vraag) {
    // The notice still reaches the host's `melding` when this model is gone by then.
    const std::function<void(const QString&)> melding = m_melding;
    QPointer<Administratie> administratie = m_administratie;
    QCoro::Task<std::pair<qint64, qint64>> taak =
        administratie->schrijfInVoorSchooljaar(vraag.ids, vraag.jaar);
    const std::pair<qint64, qint64> uitkomst = co_await taak;
    // From the await on only locals are used, never a member. Without the store or a callback the
    // notice is dropped.
    if (!administratie || !melding)
        co_return;
    melding(inschrijfmelding(uitkomst.first, uitkomst.second, vraag.jaar));
}

void LeerlingactiesModel::archiveer(const Leerlingvraag& vraag) {
    // Local copies, because either callback may destroy this object, and with it the members,
    // while it is running.
    const std::function<void(const QString&)> melding = m_melding;
    const std::function<void()> klaar = m_klaar;
    // The notice gives the number the store returns, which need not equal the number of ids asked
    // for.
    const qint64 n = m_administratie->archiveerLeerlingen(vraag.ids);
    if (melding)
        melding(aantal(n, u"gearchiveerd"_s));
    if (klaar)
        klaar();
}

QCoro::Task<> LeerlingactiesModel::lesmomenten(Leerlingvraag vraag) {
    // Tells after the await whether this model still exists; the store has a pointer of its own,
    // as the two can disappear separately.
    QPointer<LeerlingactiesModel> zelf(this);
    const std::function<void(const QString&)> melding = m_melding;
    const auto meld = [&melding](const QString& tekst) {
        if (melding)
            melding(tekst);
    };
    QPointer<Administratie> administratie = m_administratie;
    QCoro::Task<QStringList> taak = administratie->inschrijvingIdsVanLeerlingen(vraag.ids, vraag.jaar);
    const QStringList gevonden = co_await taak;
    if (!administratie)
        co_return;
    const QString label = vraag.jaar.label();
    // Nobody enrolled means a notice and no chooser; the wording depends on whether one pupil or
    // several were asked for.
    if (gevonden.isEmpty()) {
        meld(vraag.ids.size() == 1 ? u"Niet ingeschreven voor "_s + label
                                   : u"Niemand van hen is ingeschreven voor "_s + label);
        co_return;
    }
    // The store holds the enrolments now, also those of another year.
    QSet<QString> gedekt;
    // Collects pupils rather than enrolments, so two enrolments of one pupil count once. With
    // pupils A, B and C asked for and enrolments found for A, A and B, the set holds A and B, and
    // one pupil is reported as skipped.
    for (const QString& id : gevonden)
        if (const std::optional<Inschrijving> inschrijving = administratie->inschrijvingMetId(id))
            gedekt.insert(inschrijving->leerlingId);
    qint64 overgeslagen = 0;
    for (const QString& id : std::as_const(vraag.ids))
        if (!gedekt.contains(id))
            ++overgeslagen;
    if (overgeslagen > 0)
        meld(QString::number(overgeslagen) + u" niet ingeschreven voor "_s + label + u": overgeslagen"_s);
    // Tested only here: the notices above do not need the model, and the host may have removed it
    // while handling one.
    if (!zelf)
        co_return;
    zelf->m_kiezer = gevonden;
    emit zelf->gewijzigd();
}

void LeerlingactiesModel::zetTerug(const QStringList& ids) {
    const std::function<void(const QString&)> melding = m_melding;
    const std::function<void()> klaar = m_klaar;
    // Active pupils among the ids stay as they are and are not counted as restored.
    qint64 teruggezet = 0;
    for (const QString& id : ids) {
        const std::optional<Leerling> leerling = m_administratie->leerlingMetId(id);
        // Unknown ids are passed over too: five ids with one unknown and one active pupil give a
        // count of 3.
        if (!leerling || leerling->actief)
            continue;
        m_administratie->haalLeerlingUitArchief(id);
        ++teruggezet;
    }
    if (melding)
        melding(aantal(teruggezet, u"teruggezet"_s));
    if (klaar)
        klaar();
}

void LeerlingactiesModel::vraagVerwijdering(const QStringList& ids) {
    // Only makes the deletion pending. The action captures the count and both callbacks by value
    // rather than this object; the count is the number of ids asked for, fixed now and not
    // recounted later.
    verwijder(
        leerlingverwijdering(ids, *m_administratie, [n = ids.size(), melding = m_melding, klaar = m_klaar] {
            if (melding)
                melding(aantal(n, u"verwijderd"_s));
            if (klaar)
                klaar();
        }));
}

QString LeerlingactiesModel::aantal(qint64 n, const QString& wat) {
    // Only exactly 1 is singular; 0 gives "0 leerlingen".
    return (n == 1 ? u"1 leerling "_s : QString::number(n) + u" leerlingen "_s) + wat;
}

QString LeerlingactiesModel::inschrijfmelding(qint64 ingeschreven, qint64 alIngeschreven,
                                              const Schooljaar& jaar) {
    QString tekst = aantal(ingeschreven, u"ingeschreven"_s) + u" voor "_s + jaar.label();
    // With 3 enrolled and 1 already there, the text is "3 leerlingen ingeschreven voor" with the
    // year, the separator and "1 stond er al". With none already there it ends after the year.
    if (alIngeschreven > 0) {
        tekst += Weergave::deelscheiding;
        tekst += QString::number(alIngeschreven) + (alIngeschreven == 1 ? u" stond"_s : u" stonden"_s) +
                 u" er al"_s;
    }
    return tekst;
}
