#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "nieuweAcademie", or for a settings page "instellingen(academies)"; empty without a destination.
QString instellingenBestemmingstekst(const std::optional<Hulpbestemming>& bestemming) {
    if (!bestemming)
        return {};
    QString tekst = Hulpbestemming::naam(bestemming->soort);
    if (bestemming->soort == Hulpbestemming::Soort::instellingen)
        tekst += u'(' + Hulpinstellingen::ruw(bestemming->instelling) + u')';
    return tekst;
}

QStringList instellingenTreffers(const QString& vraag) {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    QStringList ids;
    for (const Hulpfiche& fiche : zoeker.zoek(vraag, 3))
        ids.append(fiche.id);
    return ids;
}

} // namespace

class HandleidingInstellingenTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order, each with its title, destination and whether the tablet has steps.
    void fiches_data() {
        QTest::addColumn<int>("plaats");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestemming");
        QTest::addColumn<bool>("ipad");
        QTest::newRow("academie-toevoegen")
            << 0 << u"academie-toevoegen"_s << u"Een tweede academie toevoegen"_s << u"nieuweAcademie"_s
            << false;
        QTest::newRow("vakken") << 1 << u"vakken"_s << u"Vakken van een academie"_s
                                << u"instellingen(academies)"_s << false;
        // Review later: the settings page keeps no rooms; the card sends the teacher to the lesson
        // moment's "Lokaal" field, where the room is kept.
        QTest::newRow("vestigingen") << 2 << u"vestigingen"_s << u"Vestigingen en lokalen"_s
                                     << u"instellingen(academies)"_s << false;
        QTest::newRow("academie-kleur-afzender")
            << 3 << u"academie-kleur-afzender"_s << u"De kleur en de afzender van een academie"_s
            << u"instellingen(academies)"_s << false;
        QTest::newRow("ouderportaal")
            << 4 << u"ouderportaal"_s << u"Leerlingen en ouders toegang geven tot het ouderportaal"_s
            << u"instellingen(ouderportaal)"_s << false;
        QTest::newRow("instellingen-zoeken")
            << 5 << u"instellingen-zoeken"_s << u"Iets vinden in de instellingen"_s
            << u"instellingen(schooljaar)"_s << false;
    }
    void fiches() {
        QFETCH(int, plaats);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, ipad);
        const QList<Hulpfiche>& lijst = Handleiding::fiches(Hulponderwerp::instellingen);
        QCOMPARE(lijst.size(), 6);
        const Hulpfiche& fiche = lijst.at(plaats);
        QCOMPARE(fiche.id, id);
        QCOMPARE(fiche.onderwerp, Hulponderwerp::instellingen);
        QCOMPARE(fiche.titel, titel);
        QCOMPARE(instellingenBestemmingstekst(fiche.bestemming), bestemming);
        QCOMPARE(fiche.ipadStappen.has_value(), ipad);
    }

    // A teacher's own words, not the card's: the card is among the first three the help offers.
    void zoeken_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const char* vraag, const QString& id) {
            QTest::newRow(vraag) << QString::fromUtf8(vraag) << id;
        };
        rij("Hoe voeg ik een extra academie toe?", u"academie-toevoegen"_s);
        rij("Nog een muziekschool erbij", u"academie-toevoegen"_s);
        rij("Instrumenten aanvinken die ik op die school geef", u"vakken"_s);
        rij("Waar maak ik een eigen vak aan dat niet in de catalogus staat", u"vakken"_s);
        rij("groepsles samenspel in de vakkenlijst", u"vakken"_s);
        rij("Klaslokaal invullen bij een lesmoment", u"vestigingen"_s);
        rij("adres van het gebouw waar ik lesgeef", u"vestigingen"_s);
        rij("Kleur van de academie aanpassen", u"academie-kleur-afzender"_s);
        rij("Welke naam staat als afzender bij mijn mails", u"academie-kleur-afzender"_s);
        rij("Ouders laten meekijken naar de lessen", u"ouderportaal"_s);
        rij("uitnodiging sturen voor de website voor ouders", u"ouderportaal"_s);
        rij("zoekfunctie in de instellingen", u"instellingen-zoeken"_s);
        rij("Ik weet niet meer op welke pagina een optie stond", u"instellingen-zoeken"_s);
    }
    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = instellingenTreffers(vraag);
        QVERIFY2(gevonden.contains(id), qPrintable(gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingInstellingenTest)
#include "HandleidingInstellingenTest.moc"
