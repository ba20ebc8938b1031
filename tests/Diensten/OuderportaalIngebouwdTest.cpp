// The parent portal on the embedded database: documents the portal side would write reach the store
// through its watchers, and what the store writes back lands in those documents.
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Wolk/Documentdatabank.h"

#include "Gebeurtenissen.h"
#include "Ingebouwdeopstelling.h"
#include "Wachten.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

class OuderportaalIngebouwdTest : public QObject, Ingebouwdeopstelling {
    Q_OBJECT

    QString pad(const QString& rest) const { return u"leerkrachten/"_s + m_uid + u'/' + rest; }

    // What the portal side writes: a message a family sent a minute ago, and a choice.
    void schrijfBericht(const QString& id, const QString& naam) {
        const QDateTime op = QDateTime::currentDateTimeUtc().addSecs(-60);
        m_db->document(pad(u"ouderberichten/"_s + id))
            .zet(QCborMap{{u"id"_s, id},
                          {u"leerlingId"_s, u"P"_s},
                          {u"leerlingnaam"_s, naam},
                          {u"van"_s, u"mama@x.be"_s},
                          {u"tekst"_s, u"Ann is ziek."_s},
                          {u"op"_s, Tijdwaarde::schrijf(op)}});
        wacht(m_db->openstaandeWijzigingenVerzonden());
    }
    void schrijfKeuze(const QString& adres) {
        m_db->document(pad(u"ouderkeuzes/"_s + adres))
            .zet(QCborMap{{u"id"_s, adres}, {u"geenLesmail"_s, true}});
        wacht(m_db->openstaandeWijzigingenVerzonden());
    }

private slots:
    void init() { startIngebouwd(); }
    void cleanup() { stopIngebouwd(); }

    void berichtenEnKeuzes() {
        schrijfBericht(u"b1"_s, u"Ann"_s);
        auto a = store();
        a->startOuderportaalwachters();
        QTRY_COMPARE(a->ouderberichten().size(), 1);
        QVERIFY(!a->nieuwOuderbericht()); // there before the program looked

        schrijfBericht(u"b2"_s, u"Bert"_s);
        schrijfKeuze(u"papa@x.be"_s);
        QTRY_VERIFY(a->nieuwOuderbericht());
        QCOMPARE(a->nieuwOuderbericht()->id, u"b2"_s);
        QTRY_COMPARE(a->ouderkeuzes().size(), 1);
        QVERIFY(a->wilGeenLesmail(u" Papa@X.be"_s, u"P"_s));

        // Read, then unread: the key is the moment, then null; both read back.
        a->zetOuderberichtGelezen(a->ouderberichten().first(), true);
        const QString id = a->ouderberichten().first().id;
        wacht(m_db->openstaandeWijzigingenVerzonden());
        QVERIFY(Tijdwaarde::lees(
            wacht(m_db->document(pad(u"ouderberichten/"_s + id)).haalOp()).waarde(u"gelezenOp"_s)));
        a->zetOuderberichtGelezen(a->ouderberichten().first(), false);
        wacht(m_db->openstaandeWijzigingenVerzonden());
        QVERIFY(
            wacht(m_db->document(pad(u"ouderberichten/"_s + id)).haalOp()).waarde(u"gelezenOp"_s).isNull());
        verwerkGebeurtenissen(5);
        QTRY_VERIFY(!a->ouderberichten().first().gelezenOp);

        a->verwijderOuderbericht(a->ouderberichten().first());
        wacht(m_db->openstaandeWijzigingenVerzonden());
        QVERIFY(!wacht(m_db->document(pad(u"ouderberichten/"_s + id)).haalOp()).bestaat());
    }

    // The switches' defaults before any document, and a save that turns the portal on.
    void instelling() {
        auto a = store();
        a->startOuderportaalwachters();
        verwerkGebeurtenissen(5);
        QVERIFY(a->ouderberichtPerMail());
        QVERIFY(!a->ouderportaalPartituren());
        a->zetOuderportaalPartituren(true);
        wacht(m_db->openstaandeWijzigingenVerzonden());
        const auto opname = wacht(m_db->document(pad(u"instellingen/ouderportaal"_s)).haalOp());
        QCOMPARE(opname.waarde(u"aan"_s), QCborValue(true));
        QCOMPARE(opname.waarde(u"berichtPerMail"_s), QCborValue(true));
        QCOMPARE(opname.waarde(u"partiturenDelen"_s), QCborValue(true));
        verwerkGebeurtenissen(5);
        QVERIFY(a->ouderportaalPartituren());
    }
};

QTEST_GUILESS_MAIN(OuderportaalIngebouwdTest)
#include "OuderportaalIngebouwdTest.moc"
