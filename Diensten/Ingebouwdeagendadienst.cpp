#include "Diensten/Ingebouwdeagendadienst.h"

#include "Diensten/Feedtijd.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Schrijfbatch.h"
#include "Wolk/Veldwaarde.h"
#include "Wolk/Wolkapp.h"
#include "Wolk/Wolkfout.h"

#include <QCryptographicHash>
#include <QHash>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(agendalog, "palvaro.agendas")

// What the feed decides of an appointment; the rest is the teacher's.
const QStringList feedvelden{u"schooljaar"_s, u"titel"_s,  u"datum"_s, u"einde"_s,
                             u"heleDag"_s,    u"plaats"_s, u"bron"_s,  u"verdwenen"_s};

void neemOver(Activiteit& activiteit, const Agendafeed::Afspraak& afspraak, const QString& agendaId,
              Schooljaar jaar) {
    // Every appointment read lies in the year, also one that began before it.
    activiteit.schooljaar = jaar;
    activiteit.titel = afspraak.titel;
    activiteit.datum = afspraak.begin;
    activiteit.einde = afspraak.einde;
    activiteit.heleDag = afspraak.heleDag;
    activiteit.plaats = afspraak.plaats;
    activiteit.bron = agendaId;
    activiteit.verdwenen = false;
}

// A reminder still to come keeps its distance to the appointment when the feed moves it: the teacher
// chose "a week before", not a date.
void verzetHerinnering(Activiteit& activiteit, const Activiteit& oud) {
    if (!oud.herinnerOp || oud.herinneringWeg)
        return;
    const Kalender kalender = belgischeKalender();
    const qint64 dagen = kalender.dag(oud.datum).daysTo(kalender.dag(activiteit.datum));
    if (dagen != 0)
        activiteit.herinnerOp = kalender.beginVanDag(kalender.dag(*oud.herinnerOp).addDays(dagen));
}

// The feed's fields of the activity, merged into its document; a field it no longer has is removed.
// The reminder only when a move took it along.
QCborMap feeddeel(const Activiteit& activiteit, const Activiteit& oud) {
    const QCborMap volledig = activiteit.naarDocument();
    QCborMap deel;
    for (const QString& veld : feedvelden) {
        const QCborValue waarde = volledig.value(veld);
        deel.insert(veld, waarde.isUndefined() ? Veldwaarde::verwijderVeld() : waarde);
    }
    if (activiteit.herinnerOp != oud.herinnerOp)
        deel.insert(u"herinnerOp"_s, volledig.value(u"herinnerOp"_s));
    return deel;
}

// Writes of one refresh, sent in as few batches as the database allows.
class Schrijflijst {
public:
    explicit Schrijflijst(Documentdatabank& databank) : m_databank(&databank) {}

    void zet(const QString& pad, const QCborMap& gegevens) { m_zetten.append({pad, gegevens, Soort::zet}); }
    void voegSamen(const QString& pad, const QCborMap& gegevens) {
        m_zetten.append({pad, gegevens, Soort::samen});
    }
    // Both in one batch: never the old document gone without the new one written.
    void verplaats(const QString& van, const QString& naar, const QCborMap& gegevens) {
        m_zetten.append({naar, gegevens, Soort::zet, true});
        m_zetten.append({van, {}, Soort::weg});
    }

    void verstuur(const QString& agendaId) {
        for (qsizetype i = 0; i < m_zetten.size();) {
            Schrijfbatch batch = m_databank->batch();
            while (i < m_zetten.size()) {
                const qsizetype deel = m_zetten[i].metVolgende ? 2 : 1;
                if (batch.aantal() > 0 && batch.aantal() + deel > Schrijfbatch::maximum)
                    break;
                for (const qsizetype einde = i + deel; i < einde; ++i) {
                    const Documentverwijzing document = m_databank->document(m_zetten[i].pad);
                    if (m_zetten[i].soort == Soort::samen)
                        batch.zetSamen(document, m_zetten[i].gegevens);
                    else if (m_zetten[i].soort == Soort::weg)
                        batch.verwijder(document);
                    else
                        batch.zet(document, m_zetten[i].gegevens);
                }
            }
            batch.verstuur([agendaId](const std::optional<Wolkfout>& fout) {
                if (fout)
                    qCWarning(agendalog, "Agenda %s niet bijgewerkt: %s", qUtf8Printable(agendaId),
                              qUtf8Printable(fout->melding()));
            });
        }
    }

private:
    enum class Soort { zet, samen, weg };
    struct Zet {
        QString pad;
        QCborMap gegevens;
        Soort soort;
        bool metVolgende = false;
    };
    Documentdatabank* m_databank;
    QList<Zet> m_zetten;
};

QString idVan(const QString& sleutel) {
    return QString::fromLatin1(
        QCryptographicHash::hash(sleutel.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// The id an appointment had when every one was known by its UID and its (original) start; a date of a
// series still is.
QString idMetBegin(const QString& agendaId, const QString& uid, const QString& beginsleutel) {
    return idVan(agendaId + u'\n' + uid + u'\n' + beginsleutel);
}

// The start an appointment stored from the feed has, written as the feed's start is.
QString beginsleutel(const Activiteit& activiteit, const Kalender& kalender) {
    const Feedtijd begin{activiteit.heleDag, kalender.dag(activiteit.datum), activiteit.datum.toUTC()};
    return begin.sleutel();
}

// Where an appointment of the feed is stored: under its id, or under the id it had before, or not yet.
struct Plek {
    const Agendafeed::Afspraak* afspraak;
    QString id;
    std::optional<QString> van;
};

// Pairs of an event and a stored activity tried for an older id that its start no longer gives: a few
// when a school moved a few events. A feed that changed by more than this was not moved but replaced,
// and the window does not wait for it.
constexpr qint64 maximumProeven = 100000;

// An event without a rule was known by its UID and start, as a date of a series is, until it was known
// by its UID alone: the activity stored under its older id carries over, found by the start it has, or
// else by the start stored with it, where it stood when it was read last. `genomen` holds the stored
// activities already taken.
void vindEerdere(const QString& agendaId, QList<Plek>& plekken, const QHash<QString, Activiteit>& eerder,
                 QSet<QString>& genomen, Schooljaar jaar) {
    QList<Plek*> open;
    for (Plek& plek : plekken) {
        if (plek.van || !plek.afspraak->eenmalig)
            continue;
        const QString oud = idMetBegin(agendaId, plek.afspraak->uid, plek.afspraak->beginsleutel);
        if (eerder.contains(oud) && !genomen.contains(oud)) {
            plek.van = oud;
            genomen.insert(oud);
        } else {
            open.append(&plek);
        }
    }
    if (open.isEmpty())
        return;
    // Only what would be marked gone else; in a fixed order, so two reads choose alike.
    const Kalender kalender = belgischeKalender();
    QList<std::pair<QString, QString>> over; // id, start key
    for (const Activiteit& activiteit : eerder)
        if (!genomen.contains(activiteit.id) && activiteit.schooljaar == jaar && !activiteit.verdwenen)
            over.append({activiteit.id, beginsleutel(activiteit, kalender)});
    std::sort(over.begin(), over.end());
    if (over.isEmpty() || qint64(open.size()) * over.size() > maximumProeven)
        return;
    for (Plek* plek : std::as_const(open)) {
        for (const auto& [id, begin] : std::as_const(over)) {
            if (!genomen.contains(id) && idMetBegin(agendaId, plek->afspraak->uid, begin) == id) {
                plek->van = id;
                genomen.insert(id);
                break;
            }
        }
    }
}

} // namespace

Ingebouwdeagendadienst::Ingebouwdeagendadienst(QString leerkrachtId, Schooljaar jaar, Databankbron databank,
                                               Verbinding* verbinding, Haler haler, const Klok* klok,
                                               Lezer lezer)
    : m_leerkrachtId(std::move(leerkrachtId))
    , m_jaar(jaar)
    , m_databank(std::move(databank))
    , m_verbinding(verbinding)
    , m_haler(std::move(haler))
    , m_klok(klok ? klok : &Klok::systeem())
    , m_lezer(std::move(lezer)) {
    if (!m_databank)
        m_databank = []() -> Documentdatabank& { return Wolkapp::configureer().databank(); };
    if (!m_haler)
        m_haler = [](QUrl adres) { return Feedhaler::haal(std::move(adres)); };
    if (!m_lezer)
        m_lezer = [](const QByteArray& tekst, Schooljaar jaar) { return Agendafeed::lees(tekst, jaar); };
}

QThreadPool& Ingebouwdeagendadienst::leesdraad() {
    // Never destroyed: a pool ended among the statics at exit would wait for a thread already gone.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

Verbinding& Ingebouwdeagendadienst::netwerk() {
    static Verbinding* verbinding = [] {
        auto* v = new Verbinding; // lives until the process ends
        v->zetBijwerken({}, &Wekker::systeem());
        // Followed from the first refresh on (`werkAgendasBij`): a teacher who follows no calendar never
        // asks for one, and Qt's network backends (with GLib's GIO, some 2.5 MB) stay unloaded.
        v->volgNetwerkBijGebruik();
        return v;
    }();
    return *verbinding;
}

std::optional<QUrl> Ingebouwdeagendadienst::feedadres(const QString& adres) {
    QUrl url(Bijsnijden::witruimteEnRegeleinden(adres), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString schema = url.scheme().toLower();
    if (schema == u"webcal"_s)
        url.setScheme(u"https"_s);
    else if (schema != u"https"_s)
        return std::nullopt;
    return url;
}

QString Ingebouwdeagendadienst::activiteitId(const QString& agendaId, const Agendafeed::Afspraak& afspraak) {
    return afspraak.eenmalig ? idVan(agendaId + u'\n' + afspraak.uid)
                             : idMetBegin(agendaId, afspraak.uid, afspraak.beginsleutel);
}

QString Ingebouwdeagendadienst::pad(const QString& rest) const {
    return u"leerkrachten/"_s + m_leerkrachtId + u'/' + rest;
}

QCoro::Task<std::optional<QString>> Ingebouwdeagendadienst::werkAgendasBij(std::optional<QString> agendaId,
                                                                           bool) {
    if (m_verbinding && m_verbinding->huidigeStand() == Verbinding::Stand::offline)
        co_return offline;
    // Never throws: a failure is a sentence for the teacher.
    std::optional<QString> melding;
    try {
        QCoro::Task<std::optional<QString>> taak = werkBij(std::move(agendaId));
        melding = co_await taak;
    } catch (const Wolkfout& fout) {
        qCWarning(agendalog, "Agenda's niet bijgewerkt: %s", qUtf8Printable(fout.melding()));
        melding = nietBijgewerkt;
    } catch (...) {
        melding = nietBijgewerkt;
    }
    co_return melding;
}

QCoro::Task<std::optional<QString>> Ingebouwdeagendadienst::werkBij(std::optional<QString> agendaId) {
    if (!Documentpad::geldigSegment(m_leerkrachtId) || (agendaId && !Documentpad::geldigSegment(*agendaId)))
        co_return nietGevolgd;
    Documentdatabank& databank = m_databank();
    QList<Documentmomentopname> documenten;
    if (agendaId) {
        QCoro::Task<Documentmomentopname> lezen = databank.document(pad(u"agendas/"_s + *agendaId)).haalOp();
        const Documentmomentopname document = co_await lezen;
        if (!document.bestaat())
            co_return nietGevolgd;
        documenten.append(document);
    } else {
        QCoro::Task<Zoekresultaat> lezen = databank.collectie(pad(u"agendas"_s)).haalOp();
        const Zoekresultaat gevolgd = co_await lezen;
        documenten = gevolgd.documenten;
    }
    QList<Agenda> agendas;
    for (const Documentmomentopname& document : documenten) {
        try {
            agendas.append(Documentlezer::leesOpgeslagen(document.inhoud(), &Agenda::lees, document.pad()));
        } catch (const std::exception&) {
            // A damaged calendar document names no link to read.
        }
    }
    for (const Agenda& agenda : agendas) {
        if (m_bezig.contains(agenda.id))
            continue;
        m_bezig.insert(agenda.id);
        try {
            QCoro::Task<> bijwerken = werkAgendaBij(agenda);
            co_await bijwerken;
        } catch (...) {
            m_bezig.remove(agenda.id);
            throw;
        }
        m_bezig.remove(agenda.id);
    }
    co_return std::nullopt;
}

QCoro::Task<> Ingebouwdeagendadienst::werkAgendaBij(Agenda agenda) {
    const std::optional<QUrl> adres = feedadres(agenda.adres);
    std::optional<QString> fout;
    std::optional<Agendafeed::Uitkomst> feed;
    if (!adres) {
        fout = geenAgendalink;
    } else {
        QCoro::Task<Feedhaler::Antwoord> halen = m_haler(*adres);
        const Feedhaler::Antwoord antwoord = co_await halen;
        if (antwoord.inhoud) {
            QFuture<Agendafeed::Uitkomst> lezen =
                QtConcurrent::run(&leesdraad(), m_lezer, *antwoord.inhoud, m_jaar);
            Agendafeed::Uitkomst gelezen = co_await lezen;
            feed = std::move(gelezen);
        }
        fout = antwoord.inhoud ? feed->fout : antwoord.fout;
    }

    // The teacher may have stopped following it meanwhile: a write now would bring it back.
    Documentdatabank& databank = m_databank();
    QCoro::Task<Documentmomentopname> nalezen = databank.document(pad(u"agendas/"_s + agenda.id)).haalOp();
    const Documentmomentopname nog = co_await nalezen;
    if (!nog.bestaat())
        co_return;
    Schrijflijst schrijven(databank);
    if (fout) {
        // An unreadable feed changes nothing but the error on its calendar.
        schrijven.voegSamen(pad(u"agendas/"_s + agenda.id), QCborMap{{u"fout"_s, *fout}});
        schrijven.verstuur(agenda.id);
        co_return;
    }

    QCoro::Task<Zoekresultaat> lezen =
        databank.collectie(pad(u"activiteiten"_s)).waarGelijkAan(u"bron"_s, agenda.id).haalOp();
    const Zoekresultaat bestaand = co_await lezen;
    QHash<QString, Activiteit> eerder;
    for (const Documentmomentopname& document : bestaand.documenten) {
        try {
            Activiteit activiteit =
                Documentlezer::leesOpgeslagen(document.inhoud(), &Activiteit::lees, document.pad());
            activiteit.id = document.documentId();
            eerder.insert(activiteit.id, activiteit);
        } catch (const std::exception&) {
            // Written anew whole when the feed still has it.
        }
    }

    QSet<QString> inFeed;
    QSet<QString> genomen; // the stored activities the feed still has
    QList<Plek> plekken;
    for (const Agendafeed::Afspraak& afspraak : feed->afspraken) {
        const QString id = activiteitId(agenda.id, afspraak);
        if (inFeed.contains(id))
            continue;
        inFeed.insert(id);
        plekken.append({&afspraak, id, std::nullopt});
        if (eerder.contains(id)) {
            plekken.last().van = id;
            genomen.insert(id);
        }
    }
    vindEerdere(agenda.id, plekken, eerder, genomen, m_jaar);

    for (const Plek& plek : std::as_const(plekken)) {
        if (!plek.van) {
            Activiteit nieuw;
            nieuw.id = plek.id;
            neemOver(nieuw, *plek.afspraak, agenda.id, m_jaar);
            schrijven.zet(pad(u"activiteiten/"_s + plek.id), nieuw.naarDocument());
            continue;
        }
        const Activiteit& oud = *eerder.constFind(*plek.van);
        Activiteit bijgewerkt = oud;
        bijgewerkt.id = plek.id;
        neemOver(bijgewerkt, *plek.afspraak, agenda.id, m_jaar);
        verzetHerinnering(bijgewerkt, oud);
        if (*plek.van != plek.id)
            schrijven.verplaats(pad(u"activiteiten/"_s + *plek.van), pad(u"activiteiten/"_s + plek.id),
                                bijgewerkt.naarDocument());
        else if (bijgewerkt != oud)
            schrijven.voegSamen(pad(u"activiteiten/"_s + plek.id), feeddeel(bijgewerkt, oud));
    }
    // Only this year's: the appointments of other years were not read. Only after a whole read: what
    // the bounds left out, a rule or a start that could not be read, may well be in the feed still.
    const bool heel = feed->isHeel();
    for (const Activiteit& oud : std::as_const(eerder))
        if (heel && !genomen.contains(oud.id) && oud.schooljaar == m_jaar && !oud.verdwenen)
            schrijven.voegSamen(pad(u"activiteiten/"_s + oud.id), QCborMap{{u"verdwenen"_s, true}});

    // A feed read in part says on its card what was left out.
    const std::optional<QString> weggelaten = Agendafeed::weggelatentekst(*feed);
    QCborMap stand;
    stand.insert(u"laatstBijgewerkt"_s, Tijdwaarde::schrijf(m_klok->nu()));
    stand.insert(u"aantal"_s, qint64(inFeed.size()));
    stand.insert(u"fout"_s, weggelaten ? QCborValue(*weggelaten) : Veldwaarde::verwijderVeld());
    schrijven.voegSamen(pad(u"agendas/"_s + agenda.id), stand);
    schrijven.verstuur(agenda.id);
}
