// What a teacher typed reaches the embedded database whole: every character the teacher sees (an
// emoji, a flag, a family joined by zero-width joiners) is read back after a save and a reload, and
// only a lone half of a surrogate pair, which UTF-8 cannot hold, comes back as U+FFFD, never as "?".
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include "Ingebouwdeopstelling.h"
#include "Wachten.h"

#include <QTest>
#include <QTimeZone>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Side by side in this order the two halves spell U+1F3BB, the first emoji in heel: 0x10000 +
// (0x3C << 10) + 0x3BB. Alone, or with the low half first, they stand for no character.
const QChar hoog(0xD83C);
const QChar laag(0xDFBB);
const QChar vervanging = QChar::ReplacementCharacter;
// Holds one surrogate pair, then two pairs that form a flag, then three pairs joined by U+200D.
// Replacing halves one by one without looking at their neighbour would damage all three groups.
const QString heel = u" \U0001F3BB \U0001F1E7\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467 "_s;

// One record of each kind the fields belong to, as saved and as read back.
struct Records {
    // The test fills a Records by position, as {leerling, les, activiteit}, so the order of these
    // members matters there.
    Leerling leerling;
    Les les;
    Activiteit activiteit;
};

// Ties a field's name to a way to write and to read it, so one test body can serve fields of three
// different record types.
struct Veld {
    // Serves both as the label of the data row and as the key by which the test finds the field
    // again, so it must be unique in the list.
    QString naam;
    std::function<void(Records&, const QString&)> zet;
    std::function<QString(const Records&)> lees;
};

// A field added here gets its own data row and joins the comparison of untouched fields in the
// other rows. The optional fields are read with value_or, so an unset one counts as empty text;
// QString's == also treats null and empty as equal.
QList<Veld> getypteVelden() {
    return {
        {u"voornaam"_s, [](Records& r, const QString& t) { r.leerling.voornaam = t; },
         [](const Records& r) { return r.leerling.voornaam; }},
        {u"familienaam"_s, [](Records& r, const QString& t) { r.leerling.familienaam = t; },
         [](const Records& r) { return r.leerling.familienaam; }},
        {u"adres"_s, [](Records& r, const QString& t) { r.leerling.adres = t; },
         [](const Records& r) { return r.leerling.adres.value_or(QString()); }},
        {u"vereniging"_s, [](Records& r, const QString& t) { r.leerling.vereniging = t; },
         [](const Records& r) { return r.leerling.vereniging.value_or(QString()); }},
        {u"leerlingnotitie"_s, [](Records& r, const QString& t) { r.leerling.notitie = t; },
         [](const Records& r) { return r.leerling.notitie.value_or(QString()); }},
        {u"activiteit"_s, [](Records& r, const QString& t) { r.activiteit.titel = t; },
         [](const Records& r) { return r.activiteit.titel; }},
        {u"activiteitnotitie"_s, [](Records& r, const QString& t) { r.activiteit.notitie = t; },
         [](const Records& r) { return r.activiteit.notitie; }},
        {u"lesinhoud"_s, [](Records& r, const QString& t) { r.les.lesinhoud = t; },
         [](const Records& r) { return r.les.lesinhoud; }},
        {u"opTeVolgen"_s, [](Records& r, const QString& t) { r.les.opTeVolgen = t; },
         [](const Records& r) { return r.les.opTeVolgen; }},
        {u"herinnering"_s, [](Records& r, const QString& t) { r.les.herinnering = t; },
         [](const Records& r) { return r.les.herinnering; }},
        {u"opdrachten"_s, [](Records& r, const QString& t) { r.les.opdrachten = t; },
         [](const Records& r) { return r.les.opdrachten; }},
    };
}

// The school year matches the one the test sets on the Administratie, and the date falls within
// it. Text fields not filled here stay empty and are expected to come back empty.
Records basisrecords() {
    const QDateTime maandag(QDate(2025, 10, 20), QTime(16, 30), QTimeZone("Europe/Brussels"));
    Records r;
    r.leerling.id = u"P"_s;
    r.leerling.academieId = u"A"_s;
    r.leerling.voornaam = u"Ann"_s;
    r.les.id = u"L"_s;
    r.les.inschrijvingId = u"I"_s;
    r.les.schooljaar = Schooljaar{2025};
    r.les.datum = maandag;
    r.les.lesinhoud = u"Toonladders"_s;
    r.activiteit.id = u"T"_s;
    r.activiteit.schooljaar = Schooljaar{2025};
    r.activiteit.datum = maandag;
    r.activiteit.titel = u"Klasconcert"_s;
    return r;
}

} // namespace

class GetypteTekstIngebouwdTest : public QObject, Ingebouwdeopstelling {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so text saved for one field cannot turn
    // up in the row of another.
    void init() { startIngebouwd(); }
    void cleanup() { stopIngebouwd(); }

    void elkZichtbaarTekenBlijft_data() {
        QTest::addColumn<QString>("veld");
        for (const Veld& veld : getypteVelden())
            QTest::newRow(qPrintable(veld.naam)) << veld.naam;
    }
    void elkZichtbaarTekenBlijft() {
        QFETCH(QString, veld);
        const QList<Veld> velden = getypteVelden();
        // The rows are made from the same list, so the search finds a match. The reference points
        // into velden, which therefore has to live until the end of the test.
        const Veld& dit =
            *std::find_if(velden.cbegin(), velden.cend(), [&](const Veld& v) { return v.naam == veld; });
        // A lone high half, whole characters, a low half before a high one, and a high half at the end.
        const QString getypt = u"a"_s + hoog + u"b"_s + heel + laag + hoog + u" c"_s + hoog;
        // Five lone halves give five replacements. The low half followed by a high one counts for
        // two, since in that order they do not form a pair; heel comes back unchanged.
        const QString verwacht =
            u"a"_s + vervanging + u"b"_s + heel + vervanging + vervanging + u" c"_s + vervanging;
        Records opgeslagen = basisrecords();
        dit.zet(opgeslagen, getypt);
        {
            Leerkracht leerkracht;
            leerkracht.id = m_uid;
            // Saving goes through the Administratie, so the text takes the route from record to
            // storage and not a shortcut to the database.
            Administratie a(bewaarplaats(), leerkracht, std::make_shared<GeenBestandsopslag>(), &m_doelen,
                            m_klok, m_voorkeuren);
            a.zetSchooljaar(Schooljaar{2025});
            a.bewaarLeerling(opgeslagen.leerling);
            a.bewaarLes(opgeslagen.les);
            a.bewaarActiviteit(opgeslagen.activiteit);
            // The save calls return no result to wait for here, so this wait has to come before
            // the database is closed below.
            wacht(m_db->openstaandeWijzigingenVerzonden());
        }

        // Read back from the file by a database opened anew.
        m_db.reset();
        // The reset above comes first because a plain assignment would build the new database on
        // the same folder while the old one was still open.
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get());
        const std::shared_ptr<FirestoreBewaarplaats> b = bewaarplaats();
        const QList<Leerling> leerlingen = wacht(b->haalLeerlingen());
        const QList<Les> lessen = wacht(b->haalLessen());
        const QList<Activiteit> activiteiten = wacht(b->haalActiviteiten());
        // A failing QCOMPARE leaves the test function, so the [0] lookups below are reached with
        // exactly one record in each list.
        QCOMPARE(leerlingen.size(), 1);
        QCOMPARE(lessen.size(), 1);
        QCOMPARE(activiteiten.size(), 1);
        const Records gelezen{leerlingen[0], lessen[0], activiteiten[0]};
        QCOMPARE(dit.lees(gelezen), verwacht);
        // The other fields come back as they were saved.
        for (const Veld& ander : velden)
            if (ander.naam != veld)
                QCOMPARE(ander.lees(gelezen), ander.lees(opgeslagen));
    }
};

// The main function made here runs a QCoreApplication without a window system, enough for the
// event loop.
QTEST_GUILESS_MAIN(GetypteTekstIngebouwdTest)
#include "GetypteTekstIngebouwdTest.moc"
