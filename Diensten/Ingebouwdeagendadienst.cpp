#include "Diensten/Ingebouwdeagendadienst.h"

#include "Diensten/Verbinding.h"
#include "Kern/Basis/Bijsnijden.h"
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

// The feed's fields of the activity, merged into its document; a field it no longer has is removed.
QCborMap feeddeel(const Activiteit& activiteit) {
    const QCborMap volledig = activiteit.naarDocument();
    QCborMap deel;
    for (const QString& veld : feedvelden) {
        const QCborValue waarde = volledig.value(veld);
        deel.insert(veld, waarde.isUndefined() ? Veldwaarde::verwijderVeld() : waarde);
    }
    return deel;
}

// Writes of one refresh, sent in as few batches as the database allows.
class Schrijflijst {
public:
    explicit Schrijflijst(Documentdatabank& databank) : m_databank(&databank) {}

    void zet(const QString& pad, const QCborMap& gegevens) { m_zetten.append({pad, gegevens, false}); }
    void voegSamen(const QString& pad, const QCborMap& gegevens) { m_zetten.append({pad, gegevens, true}); }

    void verstuur(const QString& agendaId) {
        for (qsizetype begin = 0; begin < m_zetten.size(); begin += Schrijfbatch::maximum) {
            Schrijfbatch batch = m_databank->batch();
            const qsizetype einde = std::min(m_zetten.size(), begin + Schrijfbatch::maximum);
            for (qsizetype i = begin; i < einde; ++i) {
                const Documentverwijzing document = m_databank->document(m_zetten[i].pad);
                if (m_zetten[i].samen)
                    batch.zetSamen(document, m_zetten[i].gegevens);
                else
                    batch.zet(document, m_zetten[i].gegevens);
            }
            batch.verstuur([agendaId](const std::optional<Wolkfout>& fout) {
                if (fout)
                    qCWarning(agendalog, "Agenda %s niet bijgewerkt: %s", qUtf8Printable(agendaId),
                              qUtf8Printable(fout->melding()));
            });
        }
    }

private:
    struct Zet {
        QString pad;
        QCborMap gegevens;
        bool samen;
    };
    Documentdatabank* m_databank;
    QList<Zet> m_zetten;
};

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
    const QByteArray sleutel = (agendaId + u'\n' + afspraak.uid + u'\n' + afspraak.beginsleutel).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(sleutel, QCryptographicHash::Sha256).toHex().left(32));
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
    for (const Agendafeed::Afspraak& afspraak : feed->afspraken) {
        const QString id = activiteitId(agenda.id, afspraak);
        if (inFeed.contains(id))
            continue;
        inFeed.insert(id);
        const auto oud = eerder.constFind(id);
        if (oud == eerder.cend()) {
            Activiteit nieuw;
            nieuw.id = id;
            neemOver(nieuw, afspraak, agenda.id, m_jaar);
            schrijven.zet(pad(u"activiteiten/"_s + id), nieuw.naarDocument());
            continue;
        }
        Activiteit bijgewerkt = *oud;
        neemOver(bijgewerkt, afspraak, agenda.id, m_jaar);
        if (bijgewerkt != *oud)
            schrijven.voegSamen(pad(u"activiteiten/"_s + id), feeddeel(bijgewerkt));
    }
    // Only this year's: the appointments of other years were not read. Only after a whole read: what
    // the bounds left out, a rule or a start that could not be read, may well be in the feed still.
    const bool heel = feed->isHeel();
    for (const Activiteit& oud : std::as_const(eerder))
        if (heel && !inFeed.contains(oud.id) && oud.schooljaar == m_jaar && !oud.verdwenen)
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
