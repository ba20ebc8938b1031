#include "Zwaredocent.h"

#include "Wolk/Documentdatabank.h"

#include <QCoreApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Schooljaar jaar(qint64 start) {
    Schooljaar s;
    s.startJaar = start;
    return s;
}

QString nummer(const QString& voorvoegsel, qsizetype n) {
    return voorvoegsel + u"-%1"_s.arg(n, 6, 10, QChar(u'0'));
}

const QStringList voornamen{u"Anna"_s,  u"Bram"_s,  u"Chloë"_s, u"Daan"_s, u"Elise"_s, u"Finn"_s,
                            u"Gitte"_s, u"Hanne"_s, u"Ilias"_s, u"Jana"_s, u"Kobe"_s,  u"Lotte"_s};
const QStringList familienamen{u"Peeters"_s, u"Janssens"_s, u"Maes"_s,     u"Jacobs"_s,  u"Mertens"_s,
                               u"Willems"_s, u"Claes"_s,    u"Goossens"_s, u"Wouters"_s, u"De Smet"_s};
const QStringList instrumenten{u"Piano"_s, u"Viool"_s, u"Gitaar"_s, u"Dwarsfluit"_s, u"Cello"_s};

} // namespace

Zwaredocent Zwaredocent::maak(const Omvang& omvang) {
    Zwaredocent d;
    d.m_laatsteJaar = omvang.eersteJaar + omvang.schooljaren - 1;
    for (int a = 0; a < omvang.academies; ++a) {
        Academie academie;
        academie.id = nummer(u"academie"_s, a);
        academie.naam = u"Academie %1"_s.arg(QChar(u'A' + a));
        d.academies.append(academie);
    }
    for (int l = 0; l < omvang.leerlingen; ++l) {
        Leerling leerling;
        leerling.id = nummer(u"leerling"_s, l);
        leerling.academieId = d.academies.at(l % omvang.academies).id;
        leerling.voornaam = voornamen.at(l % voornamen.size());
        leerling.familienaam = familienamen.at(l / voornamen.size() % familienamen.size());
        leerling.instrument = instrumenten.at(l % instrumenten.size());
        leerling.notitie = u"Oefent graag, maar vergeet soms het huiswerkboekje."_s;
        d.leerlingen.append(leerling);
    }
    for (qint64 j = omvang.eersteJaar; j <= d.m_laatsteJaar; ++j) {
        const QDate eersteLes(int(j), 9, 4);
        QList<QString> urenVanHetJaar;
        for (const Leerling& leerling : std::as_const(d.leerlingen)) {
            const qsizetype volgnummer = d.inschrijvingen.size();
            if (volgnummer % 2 == 0) {
                Lesuur uur;
                uur.id = nummer(u"lesuur"_s, d.lesuren.size());
                uur.academieId = leerling.academieId;
                uur.schooljaar = jaar(j);
                uur.beginMinuut = 14 * 60 + (volgnummer / 2 % 12) * 30;
                uur.duurMinuten = 60;
                d.lesuren.append(uur);
            }
            Inschrijving inschrijving;
            inschrijving.id = nummer(u"inschrijving"_s, volgnummer);
            inschrijving.leerlingId = leerling.id;
            inschrijving.schooljaar = jaar(j);
            inschrijving.instrument = leerling.instrument.value_or(QString());
            inschrijving.lesuurIds = {d.lesuren.last().id};
            inschrijving.leerlingnaam = leerling.voornaam + u' ' + leerling.familienaam;
            d.inschrijvingen.append(inschrijving);
            for (int n = 0; n < omvang.lessenPerInschrijving; ++n) {
                Les les;
                les.id = nummer(u"les"_s, d.lessen.size());
                les.inschrijvingId = inschrijving.id;
                les.schooljaar = jaar(j);
                les.datum = QDateTime(eersteLes.addDays(7 * n), QTime(16, 0), Qt::UTC);
                les.lesinhoud = u"Toonladders in G groot, daarna de eerste bladzijde van de sonatine in een "
                                u"rustig tempo; de linkerhand apart."_s;
                les.opdrachten = u"Elke dag tien minuten toonladders, daarna maat 12 tot 16 apart."_s;
                les.toonladders = {u"G groot"_s, u"e klein"_s};
                d.lessen.append(les);
            }
            for (int n = 0; n < omvang.repertoirePerInschrijving; ++n) {
                RepertoireItem item;
                item.id = nummer(u"repertoire"_s, d.repertoire.size());
                item.inschrijvingId = inschrijving.id;
                item.schooljaar = jaar(j);
                item.werkId = nummer(u"werk"_s, (volgnummer + n) % 200);
                item.titel = u"Sonatine nr. %1"_s.arg(n + 1);
                item.componist = u"Clementi"_s;
                d.repertoire.append(item);
            }
        }
    }
    return d;
}

QCoro::Task<> Zwaredocent::schrijf(Documentdatabank& databank, QString uid) const {
    QList<std::pair<QString, QCborMap>> documenten;
    const auto voegToe = [&documenten](const QString& collectie, const auto& records) {
        for (const auto& record : records)
            documenten.append({collectie + u'/' + record.id, record.naarDocument()});
    };
    voegToe(u"academies"_s, academies);
    voegToe(u"leerlingen"_s, leerlingen);
    voegToe(u"inschrijvingen"_s, inschrijvingen);
    voegToe(u"lesuren"_s, lesuren);
    voegToe(u"lessen"_s, lessen);
    voegToe(u"repertoire"_s, repertoire);
    const QString wortel = u"leerkrachten/"_s + uid + u'/';
    auto fout = std::make_shared<std::optional<Wolkfout>>();
    auto open = std::make_shared<qsizetype>(0);
    for (qsizetype begin = 0; begin < documenten.size(); begin += Schrijfbatch::maximum) {
        Schrijfbatch batch = databank.batch();
        for (qsizetype i = begin; i < qMin(documenten.size(), begin + Schrijfbatch::maximum); ++i)
            batch.zet(databank.document(wortel + documenten.at(i).first), documenten.at(i).second);
        ++*open;
        batch.verstuur([fout, open](const std::optional<Wolkfout>& f) {
            --*open;
            if (f && !*fout)
                *fout = f;
        });
    }
    co_await databank.openstaandeWijzigingenVerzonden();
    while (*open > 0) // completions arrive from the event loop
        QCoreApplication::processEvents();
    if (*fout)
        throw **fout;
}
