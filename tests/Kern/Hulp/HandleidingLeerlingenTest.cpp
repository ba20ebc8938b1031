#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A card's destination as its kind, with ":" and the page for a settings page.
QString leerlingenBestemming(const Hulpfiche& fiche) {
    if (!fiche.bestemming)
        return {};
    QString tekst = Hulpbestemming::naam(fiche.bestemming->soort);
    if (fiche.bestemming->soort == Hulpbestemming::Soort::instellingen)
        tekst += u':' + Hulpinstellingen::ruw(fiche.bestemming->instelling);
    return tekst;
}

QStringList leerlingenIds(const QList<Hulpfiche>& fiches) {
    QStringList ids;
    for (const Hulpfiche& fiche : fiches)
        ids.append(fiche.id);
    return ids;
}

// One searcher over the whole manual, as the help window builds it.
const Hulpzoeker& leerlingenZoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

} // namespace

class HandleidingLeerlingenTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order: id, title, destination and whether the tablet has steps of its own.
    void kaarten_data() {
        QTest::addColumn<int>("plaats");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestemming");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("leerling-toevoegen")
            << 0 << u"Een nieuwe leerling toevoegen"_s << u"nieuweLeerling"_s << false;
        QTest::newRow("leerlingen-importeren")
            << 1 << u"Leerlingen importeren uit een lijst"_s << u"importeren"_s << false;
        QTest::newRow("leerlingen-exporteren") << 2 << u"Leerlingen exporteren"_s << u"exporteren"_s << false;
        QTest::newRow("leerlinggegevens")
            << 3 << u"De gegevens van een leerling aanpassen"_s << u"alleLeerlingen"_s << false;
        QTest::newRow("meerdere-bewerken")
            << 4 << u"Meerdere leerlingen tegelijk aanpassen"_s << u"leerlingentabel"_s << false;
        QTest::newRow("tweede-vak") << 5 << u"Een tweede vak toevoegen, bv. samenspel"_s
                                    << u"alleLeerlingen"_s << false;
        QTest::newRow("archiveren") << 6 << u"Een leerling archiveren of verwijderen"_s
                                    << u"gearchiveerdeLeerlingen"_s << false;
        QTest::newRow("onvolledig") << 7 << u"Leerlingen die nog aangevuld moeten worden"_s
                                    << u"onvolledigeLeerlingen"_s << false;
    }

    void kaarten() {
        QFETCH(int, plaats);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, tablet);
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::leerlingen);
        QCOMPARE(fiches.size(), qsizetype(8));
        const Hulpfiche& fiche = fiches.at(plaats);
        QCOMPARE(fiche.id, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(fiche.titel, titel);
        QCOMPARE(leerlingenBestemming(fiche), bestemming);
        QCOMPARE(fiche.ipadStappen.has_value(), tablet);
    }

    // What a teacher would type finds the card among the first three.
    void zoeken_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const char* vraag, const char* id) {
            QTest::newRow(vraag) << QString::fromUtf8(vraag) << QString::fromUtf8(id);
        };
        rij("nieuwe leerling aanmaken", "leerling-toevoegen");
        rij("een leerling bijmaken", "leerling-toevoegen");
        rij("waar voeg ik een kind toe", "leerling-toevoegen");
        rij("leerlingen inlezen uit een bestand", "leerlingen-importeren");
        rij("csv bestand met leerlingen", "leerlingen-importeren");
        rij("de leerlingenlijst van de school overnemen", "leerlingen-importeren");
        rij("excel-lijst met leerlingen", "leerlingen-importeren");
        rij("leerlingen exporteren naar een bestand", "leerlingen-exporteren");
        rij("een back-up van mijn leerlingenlijst", "leerlingen-exporteren");
        rij("lijst van leerlingen wegschrijven", "leerlingen-exporteren");
        rij("adres van een leerling wijzigen", "leerlinggegevens");
        rij("telefoonnummer van de mama invullen", "leerlinggegevens");
        rij("e-mailadres ouders aanpassen", "leerlinggegevens");
        rij("geboortedatum van een leerling aanpassen", "leerlinggegevens");
        rij("leerjaar van veel leerlingen tegelijk veranderen", "meerdere-bewerken");
        rij("meerdere leerlingen selecteren en bewerken", "meerdere-bewerken");
        rij("leerling volgt ook samenspel", "tweede-vak");
        rij("tweede instrument voor een leerling", "tweede-vak");
        rij("leerling ook inschrijven voor groepsmusiceren", "tweede-vak");
        rij("groepsmusiceren erbij voor een leerling", "tweede-vak");
        rij("leerling inschrijven voor een groepsvak", "tweede-vak");
        rij("leerling gestopt", "archiveren");
        rij("een leerling verwijderen", "archiveren");
        rij("gearchiveerde leerling terughalen", "archiveren");
        rij("een leerling die vertrokken is", "archiveren");
        rij("leerlingen zonder leerjaar", "onvolledig");
        rij("wat ontbreekt er nog bij mijn leerlingen", "onvolledig");
        rij("rode aandacht leerlingen in de zijbalk", "onvolledig");
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = leerlingenIds(leerlingenZoeker().zoek(vraag, 3));
        QVERIFY2(gevonden.contains(id), qPrintable(vraag + u" \u2192 "_s + gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingLeerlingenTest)
#include "HandleidingLeerlingenTest.moc"
