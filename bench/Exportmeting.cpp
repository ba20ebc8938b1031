// Times the lessons export of every school year of the school of bench/Zwaredocent (500 pupils, 10
// school years, 135,000 lessons) in the main window, as the teacher does it: the sheet "Lessen
// exporteren" opened from the lesson list's toolbar with "Alle schooljaren" chosen (off the clock),
// then from the click on "Exporteer…" until the lessons are fetched, the save panel has taken the file
// name, the file is written, the sheet closed and the window painted. Against it, what a developer
// would write by hand with the same records: every document of the account read from its SQLite file
// (the collection's key first) and decoded with the records' own readers, the enrolments, pupils,
// hours, repertoire and works in hash tables, the filled-in lessons sorted by moment and name with
// one collator key per name, each cell quoted by hand and the text written with QFile. Both files
// must hold the same lines.
#include "Gebeurtenisteller.h"
#include "Handverbinding.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Lessen/Lessenbron.h"
#include "Kern/Lessen/Lessenexport.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Tarsendo/Exporteren/Lessenexportblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Venster/Applicatie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

Gebeurtenisteller* teller = nullptr;
using NietKlaar = Gebeurtenisteller::NietKlaar;

void rust(const std::function<bool()>& klaar, const char* wat) {
    teller->rust({hoofdvenster()}, klaar, wat, 120000);
}

QAbstractButton* werkbalkknop(const QString& tekst) {
    for (QAbstractButton* knop : hoofdvenster()->findChildren<QAbstractButton*>())
        if (knop->isVisible() && knop->text() == tekst)
            return knop;
    return nullptr;
}

// The export sheet open over the lesson list with every school year chosen, as the teacher picks it.
Lessenexportblad* openBlad() {
    scherm()->zetKeuze(Zijbalkkeuze::alleLessen);
    rust([] { return scherm()->keuze() == Zijbalkkeuze::alleLessen; }, "de lessenlijst");
    QAbstractButton* knop = werkbalkknop(u"Exporteren…"_s);
    if (!knop)
        throw NietKlaar("de knop Exporteren… in de werkbalk");
    QTest::mouseClick(knop, Qt::LeftButton);
    rust([] { return zichtbaar<Lessenexportblad>() != nullptr; }, "het exportblad");
    Lessenexportblad* blad = zichtbaar<Lessenexportblad>();
    emit blad->jaar()->gekozen(QVariant());
    rust([blad] { return !blad->model().jaar() && blad->exporteerknop()->isEnabled(); }, "alle schooljaren");
    return blad;
}

// One export through the sheet into `pad`; the time until the save panel asked for a name goes to
// `totPaneel`.
double exporteer(const QString& pad, double& totPaneel) {
    QPointer<Lessenexportblad> blad = openBlad();
    QElapsedTimer klok;
    klok.start();
    QTest::mouseClick(blad->exporteerknop(), Qt::LeftButton);
    rust([] { return zichtbaar<QFileDialog>() != nullptr; }, "het bewaarpaneel");
    totPaneel = ms(klok);
    // The panel leaves the name field alone while that field has the focus.
    QFileDialog* paneel = zichtbaar<QFileDialog>();
    if (QWidget* veld = paneel->focusWidget())
        veld->clearFocus();
    paneel->selectFile(pad);
    if (paneel->selectedFiles() != QStringList{pad})
        throw NietKlaar("de bestandsnaam in het bewaarpaneel");
    static_cast<QDialog*>(paneel)->accept();
    rust([&] { return (!blad || !blad->isVisible()) && QFile::exists(pad); }, "het geschreven bestand");
    return ms(klok);
}

// The records an export describes its lessons with.
struct Records {
    QList<Academie> academies;
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    QList<Lesuur> lesuren;
    QList<RepertoireItem> repertoire;
    QHash<QString, QString> werktitels;
    QList<Les> lessen;
};

// The CSV text of the filled-in lessons, written by hand: the records in hash tables, the lessons
// sorted by moment and name with one collator key per name, every cell quoted by hand.
QByteArray handtekst(const Records& r) {
    const QTimeZone brussel("Europe/Brussels");
    QHash<QString, QString> academies;
    for (const Academie& a : r.academies)
        academies.insert(a.id, a.naam);
    QHash<QString, const Leerling*> leerlingen;
    for (const Leerling& l : r.leerlingen)
        leerlingen.insert(l.id, &l);
    QHash<QString, const Inschrijving*> inschrijvingen;
    for (const Inschrijving& i : r.inschrijvingen)
        inschrijvingen.insert(i.id, &i);
    QHash<QString, const Lesuur*> lesuren;
    for (const Lesuur& u : r.lesuren)
        lesuren.insert(u.id, &u);
    QHash<QString, const RepertoireItem*> repertoire;
    for (const RepertoireItem& item : r.repertoire)
        repertoire.insert(item.id, &item);

    const auto naamVan = [&](const QString& inschrijvingId) -> QString {
        const Inschrijving* i = inschrijvingen.value(inschrijvingId);
        if (!i)
            return u"?"_s;
        const Leerling* l = leerlingen.value(i->leerlingId);
        return l ? l->weergavenaam() : i->leerlingnaam.value_or(u"?"_s);
    };
    const auto uurnaam = [](const Lesuur* uur) {
        return naamVanGroepsuur(uur ? std::optional(*uur) : std::nullopt);
    };
    const auto dag = [&brussel](const QDateTime& moment) {
        return moment.toTimeZone(brussel).date().toString(u"yyyy-MM-dd"_s);
    };
    QCollator collator{QLocale(QLocale::Dutch, QLocale::Belgium)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    struct Rij {
        qint64 moment;
        QString naam;
        const Les* les;
        qsizetype sleutel;
    };
    QList<Rij> rijen;
    // One collator key per name.
    std::vector<QCollatorSortKey> sleutels;
    QHash<QString, qsizetype> sleutelVan;
    for (const Les& les : r.lessen) {
        if (!les.heeftInhoud())
            continue;
        const std::optional<QString> uur = les.groepslesuurId();
        const QString naam = uur ? uurnaam(lesuren.value(*uur)) : naamVan(les.inschrijvingId);
        auto sleutel = sleutelVan.constFind(naam);
        if (sleutel == sleutelVan.cend()) {
            sleutel = sleutelVan.insert(naam, qsizetype(sleutels.size()));
            sleutels.push_back(collator.sortKey(naam));
        }
        rijen.append({les.datum.toMSecsSinceEpoch(), naam, &les, *sleutel});
    }
    std::stable_sort(rijen.begin(), rijen.end(), [&sleutels](const Rij& a, const Rij& b) {
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return sleutels.at(size_t(a.sleutel)).compare(sleutels.at(size_t(b.sleutel))) < 0;
    });

    QString tekst =
        QChar(0xFEFF) +
        QStringList{u"Datum"_s,       u"Schooljaar"_s,   u"Leerling"_s,       u"Vak"_s,
                    u"Leerjaar"_s,    u"Academie"_s,     u"Ging niet door"_s, u"Lesinhoud"_s,
                    u"Opdrachten"_s,  u"Op te volgen"_s, u"Niet vergeten"_s,  u"Woordje voor de mail"_s,
                    u"Toonladders"_s, u"Techniek"_s,     u"Repertoire"_s,     u"Notities"_s,
                    u"Afwezig"_s,     u"Gemaild"_s}
            .join(u';');
    const auto cel = [&tekst](const QString& ruw, bool eerste = false) {
        if (!eerste)
            tekst += u';';
        const QString t = ruw.trimmed();
        const bool formule = !t.isEmpty() && QStringView(u"=+-@").contains(t.front());
        if (formule || t.contains(u'\n') || t.contains(u'\r') || t.contains(u';') || t.contains(u'"') ||
            t.contains(u',')) {
            tekst += formule ? u"\"\t"_s : u"\""_s;
            tekst += QString(t).replace(u'"', u"\"\""_s);
            tekst += u'"';
        } else {
            tekst += t;
        }
    };
    for (const Rij& rij : std::as_const(rijen)) {
        const Les& les = *rij.les;
        const std::optional<QString> uurId = les.groepslesuurId();
        const Lesuur* uur = uurId ? lesuren.value(*uurId) : nullptr;
        const Inschrijving* inschrijving = uurId ? nullptr : inschrijvingen.value(les.inschrijvingId);
        const Leerling* leerling = inschrijving ? leerlingen.value(inschrijving->leerlingId) : nullptr;
        const QString academieId = uur ? uur->academieId : leerling ? leerling->academieId : QString();
        QStringList stukken;
        for (const QString& id : les.repertoireIds)
            if (const RepertoireItem* item = repertoire.value(id)) {
                QString titel =
                    r.werktitels.value(item->werkId, item->titel.value_or(u"Onbekend werk"_s)).trimmed();
                if (const std::optional<QString> delen = item->delentekst(std::nullopt))
                    titel += u" \u00B7 "_s + *delen;
                stukken.append(titel);
            }
        for (const QString& id : les.werkIds)
            if (r.werktitels.contains(id))
                stukken.append(r.werktitels.value(id));
        QList<std::pair<QString, QString>> notities;
        for (auto n = les.notities.cbegin(); n != les.notities.cend(); ++n)
            if (!n.value().trimmed().isEmpty())
                notities.append({naamVan(n.key()), n.value()});
        std::stable_sort(notities.begin(), notities.end(), [&collator](const auto& a, const auto& b) {
            return collator.compare(a.first, b.first) < 0;
        });
        QStringList notitieregels;
        for (const auto& [naam, notitie] : std::as_const(notities))
            notitieregels.append(naam + u": "_s + notitie);
        QStringList afwezig;
        for (const QString& id : les.afwezig)
            afwezig.append(naamVan(id));
        std::stable_sort(afwezig.begin(), afwezig.end());

        tekst += u"\r\n"_s;
        cel(dag(les.datum), true);
        cel(les.schooljaar.label());
        cel(rij.naam);
        cel(uurId ? (uur ? uurnaam(uur) : QString()) : (inschrijving ? inschrijving->instrument : QString()));
        cel(inschrijving ? inschrijving->leerjaartekst().value_or(QString()) : QString());
        cel(academies.value(academieId));
        cel(les.afgelast ? les.afgelast->omschrijving() : QString());
        cel(les.lesinhoud);
        cel(les.opdrachten);
        cel(les.opTeVolgen);
        cel(les.herinnering);
        cel(les.mailbericht);
        cel(les.toonladders.join(u", "_s));
        cel(les.techniek.join(u", "_s));
        cel(stukken.join(u'\n'));
        cel(notitieregels.join(u'\n'));
        cel(afwezig.join(u", "_s));
        cel(les.mails.isEmpty() ? QString() : dag(les.mails.last().op));
    }
    return tekst.toUtf8();
}

// The same records as the export's source holds them.
Records uitBron(const Lessenbron& bron) {
    Records r{bron.academies, bron.leerlingen, bron.inschrijvingen, bron.lesuren, bron.repertoire, {},
              bron.lessen};
    for (auto it = bron.werktitels.cbegin(); it != bron.werktitels.cend(); ++it)
        r.werktitels.insert(it.key(), it.value());
    return r;
}

// The export by hand from the account's SQLite file: every document of the collections it needs,
// read by the collection's key and decoded with the records' own readers, then `handtekst` written
// with QFile.
class Handexport {
public:
    // The database of one account, named after it, whose documents lie under leerkrachten/{id}.
    explicit Handexport(const QString& bestand)
        : m_db(bestand)
        , m_alle(m_db.bereid("SELECT id, inhoud FROM documenten WHERE collectie=?1"))
        , m_wortel(u"leerkrachten/"_s.toUtf8() + QFileInfo(bestand).completeBaseName().toUtf8() + '/') {}

    // The CSV of every filled-in lesson into `pad`.
    void schrijf(const QString& pad) {
        Records r;
        r.academies = lees<Academie>("academies", &Academie::lees);
        r.leerlingen = lees<Leerling>("leerlingen", &Leerling::lees);
        r.inschrijvingen = lees<Inschrijving>("inschrijvingen", &Inschrijving::lees);
        r.lesuren = lees<Lesuur>("lesuren", &Lesuur::lees);
        r.repertoire = lees<RepertoireItem>("repertoire", &RepertoireItem::lees);
        for (const Werk& w : lees<Werk>("werken", &Werk::lees))
            r.werktitels.insert(w.id, w.titel);
        r.lessen = lees<Les>("lessen", &Les::lees);
        QFile uit(pad);
        if (!uit.open(QIODevice::WriteOnly) || uit.write(handtekst(r)) < 0)
            throw NietKlaar("het met de hand geschreven bestand");
    }

private:
    template <typename T, typename Lezer>
    QList<T> lees(const char* naam, Lezer lezer) {
        const QByteArray collectie = m_wortel + naam;
        sqlite3_bind_text(m_alle, 1, collectie.constData(), int(collectie.size()), SQLITE_STATIC);
        QList<T> records;
        while (m_db.stap(m_alle)) {
            const QString pad =
                QString::fromUtf8(collectie) + u'/' +
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_alle, 0)));
            const QByteArray cbor = QByteArray::fromRawData(
                static_cast<const char*>(sqlite3_column_blob(m_alle, 1)), sqlite3_column_bytes(m_alle, 1));
            try {
                records.append(Documentlezer::leesOpgeslagen(cbor, lezer, pad));
            } catch (const std::exception&) {
                // An unreadable document is left out, as the application does.
            }
        }
        sqlite3_reset(m_alle);
        return records;
    }

    Handverbinding m_db;
    sqlite3_stmt* m_alle;
    QByteArray m_wortel;
};

// The lines of a CSV file, sorted: two exports with the same rows agree whatever order they gave lessons
// of one moment and one name.
QList<QByteArray> regels(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> uit = bestand.readAll().split('\n');
    std::sort(uit.begin(), uit.end());
    return uit;
}

} // namespace

int main(int argc, char** argv) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    const Zwaredocent::Omvang omvang = Zwaredocent::school(kleineMeting());
    bool goed = thuis.schrijf(omvang);
    const QString naam = u"%1 leerlingen, %2 jaar, %3 lesuren, %4 werken"_s.arg(omvang.leerlingen)
                             .arg(omvang.schooljaren)
                             .arg(omvang.lesuren.value_or(0))
                             .arg(omvang.werken);
    Gebeurtenisteller gebeurtenissen;
    teller = &gebeurtenissen;
    app.installEventFilter(&gebeurtenissen);
    QTemporaryDir uitvoer;
    const QDir accounts(qEnvironmentVariable("XDG_DATA_HOME") + u"/Palvaro/databank/accounts"_s);
    const QStringList databanken = accounts.entryList({u"*.sqlite"_s}, QDir::Files);
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            gebeurtenissen.openGeladen(palvaro);
            hoofdvenster()->resize(1280, 820);
            hoofdvenster()->activateWindow();
            rust([] { return true; }, "het venster op zijn maat");
            if (databanken.size() != 1)
                throw NietKlaar("de databank van het account");
            Handexport hand(accounts.filePath(databanken.first()));
            QList<double> palvaroTijden;
            QList<double> paneelTijden;
            QList<double> handTijden;
            qsizetype rijen = 0;
            for (int h = 0; h <= herhalingen(5); ++h) {
                const QString pad = uitvoer.filePath(u"lessen-%1.csv"_s.arg(h));
                const QString handpad = uitvoer.filePath(u"hand-%1.csv"_s.arg(h));
                double totPaneel = 0;
                const double tijd = exporteer(pad, totPaneel);
                QElapsedTimer klok;
                klok.start();
                hand.schrijf(handpad);
                const double handTijd = ms(klok);
                if (h == 0) {
                    rijen = regels(pad).size() - 1;
                    goed &=
                        klopt(rijen > 0 && regels(pad) == regels(handpad),
                              "het exportbestand houdt niet dezelfde regels als het met de hand geschreven");
                    continue; // warms the caches
                }
                palvaroTijden.append(tijd);
                paneelTijden.append(totPaneel);
                handTijden.append(handTijd);
                QFile::remove(pad);
                QFile::remove(handpad);
            }
            meldRij(
                u"lessen exporteren, alle schooljaren (%1 lessen), \"Exporteer…\" tot het bestand geschreven "
                u"(bewaarpaneel na %2 ms), vs met de hand uit SQLite; %3"_s.arg(rijen)
                    .arg(mediaan(paneelTijden), 0, 'f', 0)
                    .arg(naam),
                palvaroTijden, handTijden, u"≤ 2×"_s);

            // The CSV text alone, from the source the sheet fetched, against the same by hand from
            // the same records: what the export itself costs, without the reads.
            const Lessenbron bron = wacht(Lessenbron::haal(std::nullopt, *scherm()->administratie()));
            const Records records = uitBron(bron);
            QByteArray tekst;
            QByteArray handmatig;
            const QList<double> csvTijden = meet(herhalingen(5), [&] {
                tekst = Lessenexport::csv(bron, std::nullopt, std::nullopt, belgischeKalender()).toUtf8();
            });
            const QList<double> handCsvTijden = meet(herhalingen(5), [&] { handmatig = handtekst(records); });
            const auto gesorteerd = [](const QByteArray& t) {
                QList<QByteArray> regels = t.split('\n');
                std::sort(regels.begin(), regels.end());
                return regels;
            };
            goed &= klopt(gesorteerd(tekst) == gesorteerd(handmatig),
                          "de CSV-tekst houdt niet dezelfde regels als de met de hand geschreven");
            meldRij(u"de CSV-tekst van alle schooljaren uit de lessenbron (%1 lessen), vs met de hand uit "
                    u"dezelfde records; %2"_s.arg(bron.lessen.size())
                        .arg(naam),
                    csvTijden, handCsvTijden, u"≤ 2×"_s);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        } catch (const Handverbinding::Fout& fout) {
            std::fprintf(stderr, "het bestand met de hand: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&gebeurtenissen);
    return goed ? 0 : 1;
}
