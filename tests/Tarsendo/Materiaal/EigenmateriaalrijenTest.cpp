// The own-material list's rows without a display: a change to one piece reaches its row alone, pieces
// that come or go are inserted or removed in place, the player moves only its own row's time, and
// after any series of changes the rows are exactly the screen's visible pieces.
#include "../../Geluid/Nepopnemer.h"
#include "../../Kern/Opstelling.h"

#include "Geluid/StilleSpeler.h"
#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

#include <QSignalSpy>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Drives the rows through the administration, the screen and the player they depend on, and reads
// the outcome from the model's own signals. Rijenopstelling builds that chain for a test, and
// Meldingen attaches its spies afterwards, so they record what the test does and not the setup.
// The spies keep adding up, so a test clears them between steps. The last test leaves the signals
// aside and compares the rows with the screen after each of 300 pseudo-random steps.
Materiaalstuk rijstuk(const QString& id, std::optional<QString> map = std::nullopt,
                      const QString& soort = u"application/pdf"_s,
                      std::optional<double> duur = std::nullopt) {
    return Materiaalstuk{id, u"Stuk "_s + id, soort, std::move(map), dagInBrussel(2026, 10, 13), duur};
}

// The members lean on one another in the order they are declared: the rows refer to the screen,
// and the screen to the administration and the preferences of o. Destruction runs in reverse, so
// the rows go first; another order would leave them referring to something already gone.
struct Rijenopstelling {
    Opstelling o;
    Administratie* a = &o.maak();
    StilleSpeler* speler = nullptr;
    std::unique_ptr<EigenmateriaalschermModel> scherm;
    std::unique_ptr<Eigenmateriaalrijen> rijen;

    Rijenopstelling() {
        a->zetMateriaalmappen({{u"M1"_s, u"Etudes"_s}, {u"M2"_s, u"Toonladders"_s}});
        QList<Materiaalstuk> stukken;
        // S0, S3, S6 and S9 have no folder, S1, S4, S7 and S10 are in M1, and S2, S5, S8 and S11
        // in M2. S4 and S7 are sounds of 44 and 47 seconds; the others are PDFs without a length.
        for (int i = 0; i < 12; ++i)
            stukken.append(rijstuk(u"S%1"_s.arg(i),
                                   i % 3 == 0 ? std::nullopt : std::optional(u"M%1"_s.arg(i % 3)),
                                   i == 4 || i == 7 ? u"audio/mp4"_s : u"application/pdf"_s,
                                   i == 4 || i == 7 ? std::optional(40.0 + i) : std::nullopt));
        a->zetMateriaal(stukken);
        auto stil = std::make_unique<StilleSpeler>();
        // The screen takes over ownership below, so the plain pointer is taken while stil still
        // holds the player.
        speler = stil.get();
        scherm = std::make_unique<EigenmateriaalschermModel>(*a, std::make_unique<Nepopnemer>(), nullptr,
                                                             o.voorkeuren, std::move(stil));
        rijen = std::make_unique<Eigenmateriaalrijen>(*scherm);
    }
    QStringList ids() const {
        QStringList uit;
        for (const Materiaalstuk& s : rijen->stukken())
            uit.append(s.id);
        return uit;
    }
    QStringList zichtbaar() const {
        QStringList uit;
        for (const Materiaalstuk& s : scherm->zichtbaar())
            uit.append(s.id);
        return uit;
    }
    Materiaalstuk opgeslagen(const QString& id) const {
        for (const Materiaalstuk& s : a->materiaal())
            if (s.id == id)
                return s;
        return {};
    }
};

// The spies of every announcement of the rows.
struct Meldingen {
    QSignalSpy herbegonnen;
    QSignalSpy gewijzigd;
    QSignalSpy bij;
    QSignalSpy weg;
    explicit Meldingen(const Eigenmateriaalrijen& rijen)
        : herbegonnen(&rijen, &QAbstractItemModel::modelReset)
        , gewijzigd(&rijen, &QAbstractItemModel::dataChanged)
        , bij(&rijen, &QAbstractItemModel::rowsInserted)
        , weg(&rijen, &QAbstractItemModel::rowsRemoved) {}
    void wis() {
        for (QSignalSpy* spion : {&herbegonnen, &gewijzigd, &bij, &weg})
            spion->clear();
    }
    // The first and last row of each announcement of that spy: indexes for a change, numbers after
    // the parent for rows that came or went.
    static QList<std::pair<int, int>> rijen(const QSignalSpy& spion) {
        QList<std::pair<int, int>> uit;
        for (const QList<QVariant>& melding : spion) {
            // The second argument tells the two shapes apart. An insertion of (parent, 0, 0) has a
            // number there and gives {0, 0}; a change from the index of row 5 to the index of row
            // 5 gives {5, 5}.
            if (melding.at(1).typeId() == QMetaType::Int)
                uit.append({melding.at(1).toInt(), melding.at(2).toInt()});
            else
                uit.append({melding.at(0).toModelIndex().row(), melding.at(1).toModelIndex().row()});
        }
        return uit;
    }
};

} // namespace

class EigenmateriaalrijenTest : public QObject {
    Q_OBJECT

private slots:
    // A rename, a folder change, a new piece and a deletion: each touches the rows it concerns and
    // never starts the rows over.
    void eenStukEenRij() {
        Rijenopstelling v;
        Meldingen m(*v.rijen);
        Materiaalstuk stuk = v.opgeslagen(u"S5"_s);
        stuk.naam = u"Toonladder in D"_s;
        v.a->bewaarMateriaalstuk(stuk);
        QCOMPARE(Meldingen::rijen(m.gewijzigd), (QList<std::pair<int, int>>{{5, 5}}));
        QCOMPARE(v.rijen->index(5).data().toString(), u"Toonladder in D"_s);

        m.wis();
        // The filter is still "Alles", so a piece that changes folder keeps its row and only its
        // subtitle differs.
        v.scherm->verplaatsNaarMap({u"S3"_s}, u"M2"_s);
        QCOMPARE(Meldingen::rijen(m.gewijzigd), (QList<std::pair<int, int>>{{3, 3}}));
        QVERIFY(
            v.rijen->index(3).data(Eigenmateriaalrijen::ondertitelRol).toString().endsWith(u"Toonladders"_s));

        m.wis();
        v.a->bewaarMateriaalstuk(rijstuk(u"nieuw"_s));
        QCOMPARE(Meldingen::rijen(m.bij), (QList<std::pair<int, int>>{{0, 0}}));
        QCOMPARE(v.ids().constFirst(), u"nieuw"_s);

        m.wis();
        v.a->verwijderMateriaalstuk(v.opgeslagen(u"S7"_s));
        // S7 began at row 7; the new piece at row 0 pushed it to 8.
        QCOMPARE(Meldingen::rijen(m.weg), (QList<std::pair<int, int>>{{8, 8}}));

        // Inside a folder, the piece that leaves it goes from the rows.
        v.scherm->zetMap(u"M1"_s);
        // Switching the filter may announce rows of its own. Clearing after it makes the counts
        // below speak of the move alone.
        m.wis();
        // M1 now holds S1, S4 and S10. The row is asked for before the move, because afterwards S4
        // has none.
        const int plaats = v.rijen->rij(u"S4"_s);
        QVERIFY(plaats >= 0);
        v.scherm->verplaatsNaarMap({u"S4"_s}, std::nullopt);
        QCOMPARE(Meldingen::rijen(m.weg), (QList<std::pair<int, int>>{{plaats, plaats}}));
        QCOMPARE(m.herbegonnen.size(), 0);
        QCOMPARE(v.ids(), v.zichtbaar());
    }

    // A renamed folder changes the third part of every subtitle in "Alles" in one announcement.
    void mapnaamInDeOndertitels() {
        Rijenopstelling v;
        Meldingen m(*v.rijen);
        v.a->bewaarMateriaalmap({u"M2"_s, u"Akkoorden"_s});
        QCOMPARE(m.herbegonnen.size(), 0);
        // S2, S5, S8 and S11 all show the new name, yet one signal has to cover them.
        QCOMPARE(m.gewijzigd.size(), 1);
        QVERIFY(v.rijen->index(v.rijen->rij(u"S2"_s))
                    .data(Eigenmateriaalrijen::ondertitelRol)
                    .toString()
                    .endsWith(u"Akkoorden"_s));
    }

    // While a sound plays only its row's time changes; when another plays, both rows change.
    void spelerWerktEenRijBij() {
        Rijenopstelling v;
        // Hands the player its bytes directly, so no stored content is needed.
        const Speler::Haler klank = []() -> QCoro::Task<std::optional<QByteArray>> {
            co_return QByteArray("klank");
        };
        const int vier = v.rijen->rij(u"S4"_s);
        const int zeven = v.rijen->rij(u"S7"_s);
        QCOMPARE(v.rijen->index(vier).data(Eigenmateriaalrijen::duurRol).toString(), u"0:44"_s);
        QVERIFY(!v.rijen->index(0).data(Eigenmateriaalrijen::duurRol).isValid());
        v.speler->speel(u"S4"_s, klank);
        QCOMPARE(v.speler->speelt(), std::optional(u"S4"_s));
        // The spies come after the first speel, whose own announcements do not belong to the
        // count.
        Meldingen m(*v.rijen);
        v.speler->zetPositie(3);
        QCOMPARE(Meldingen::rijen(m.gewijzigd), (QList<std::pair<int, int>>{{vier, vier}}));
        QCOMPARE(v.rijen->index(vier).data(Eigenmateriaalrijen::duurRol).toString(), u"0:03"_s);
        m.wis();
        v.speler->speel(u"S7"_s, klank);
        // S4 is announced as well because it stops showing the position, 0:03, and returns to its
        // full length, 0:44.
        QCOMPARE(Meldingen::rijen(m.gewijzigd), (QList<std::pair<int, int>>{{vier, vier}, {zeven, zeven}}));
        QCOMPARE(v.rijen->index(vier).data(Eigenmateriaalrijen::duurRol).toString(), u"0:44"_s);
        // Counts are never negative, so a sum of zero means that each of the three is zero.
        QCOMPARE(m.herbegonnen.size() + m.bij.size() + m.weg.size(), 0);
    }

    // Whatever happens, in whatever order, the rows are the visible pieces.
    void volgtElkeReeks() {
        Rijenopstelling v;
        // A fixed seed gives the same series on every run, so a failing step can be repeated.
        std::mt19937 toeval(7);
        const QStringList zoektermen{u""_s, u"1"_s, u"stuk 1"_s, u"  "_s, u"xyz"_s};
        int nieuw = 0;
        for (int stap = 0; stap < 300; ++stap) {
            const QList<Materiaalstuk> alle = v.a->materiaal();
            // With an empty store there is nothing to pick from, and a modulo by zero must not
            // happen; the made-up piece x stands in.
            const Materiaalstuk gekozen =
                alle.isEmpty() ? rijstuk(u"x"_s) : alle.at(int(toeval() % alle.size()));
            switch (toeval() % 7) {
            case 0:
                v.a->bewaarMateriaalstuk(rijstuk(u"N%1"_s.arg(nieuw++), u"M1"_s));
                break;
            case 1:
                if (!alle.isEmpty())
                    v.a->verwijderMateriaalstuk(gekozen);
                break;
            case 2: {
                Materiaalstuk anders = gekozen;
                // Names run from "Stuk 0" to "Stuk 49", so a rename can bring a piece into the
                // current search or take it out.
                anders.naam = u"Stuk %1"_s.arg(toeval() % 50);
                v.a->bewaarMateriaalstuk(anders);
                break;
            }
            case 3:
                v.scherm->verplaatsNaarMap({gekozen.id}, toeval() % 2
                                                             ? std::optional(u"M%1"_s.arg(1 + toeval() % 2))
                                                             : std::nullopt);
                break;
            case 4: {
                // 0 shows everything, 1 the pieces without a folder (an empty string, not
                // nullopt), 2 gives M1 and 3 gives M2.
                const int keuze = int(toeval() % 4);
                v.scherm->zetMap(keuze == 0   ? std::nullopt
                                 : keuze == 1 ? std::optional(QString())
                                              : std::optional(u"M%1"_s.arg(keuze - 1)));
                break;
            }
            case 5:
                v.scherm->zetZoek(zoektermen.at(int(toeval() % zoektermen.size())));
                break;
            default: {
                // The store's order changes under the rows.
                QList<Materiaalstuk> omgekeerd = alle;
                std::reverse(omgekeerd.begin(), omgekeerd.end());
                v.a->zetMateriaal(omgekeerd);
                break;
            }
            }
            QCOMPARE(v.ids(), v.zichtbaar());
            // Equal ids do not prove fresh rows: a renamed folder or moved piece could leave an
            // old subtitle behind, so each row's text is compared with the screen's.
            for (int r = 0; r < v.rijen->rowCount(); ++r)
                QCOMPARE(v.rijen->index(r).data(Eigenmateriaalrijen::ondertitelRol).toString(),
                         v.scherm->ondertitel(v.rijen->stukken().at(r)));
        }
    }
};

// The guiless main makes a QCoreApplication, so no display is needed. The moc file below it is
// included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(EigenmateriaalrijenTest)
#include "EigenmateriaalrijenTest.moc"
