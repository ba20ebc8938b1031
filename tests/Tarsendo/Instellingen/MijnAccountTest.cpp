// The account page as drawn: only "Je bent niet aangemeld." without a teacher; the six cards with their
// anchors; a checkbox that follows the record rather than the click; the hints card.
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"

#include "Afdruk.h"
#include "Gebeurtenissen.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class MijnAccountTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    Geheugenvoorkeuren m_voorkeuren;
    NepWekker m_wekker;
    Verbinding m_verbinding;

    static bool toontTekst(QWidget* w, const QString& tekst) {
        for (auto* label : w->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == tekst)
                return true;
        return false;
    }

private slots:
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
    }
    void cleanup() { m_sessie.reset(); }

    void pagina() {
        MijnAccount pagina(m_sessie.get(), m_voorkeuren, m_verbinding, m_wekker);
        pagina.resize(900, 900);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        QVERIFY(toontTekst(&pagina, u"Je bent niet aangemeld."_s));
        afdruk(pagina, u"mijnaccount-afgemeld"_s);

        m_voorkeuren.zet(u"hint.weg.lesmail"_s, true);
        m_voorkeuren.zet(u"hint.weg.weekrooster"_s, true);
        m_boek->vorm = [](Leerkracht& l) {
            l.naam = u"An Peeters"_s;
            l.voorwaardenVersie = u"2026-10-24"_s;
        };
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        QTRY_VERIFY(pagina.naamveld());
        pagina.hide();
        pagina.show();
        QTRY_COMPARE(pagina.naamveld()->text(), u"An Peeters"_s);
        for (const QString& anker : {u"account.naam"_s, u"account.aanmelden"_s, u"account.code"_s,
                                     u"account.uitleg"_s, u"account.voorwaarden"_s, u"account.verwijderen"_s})
            QVERIFY2(Instellingsanker::zoek(&pagina, anker), qPrintable(anker));
        QTRY_VERIFY(toontTekst(&pagina, u"Code van 4 cijfers"_s));
        QVERIFY(toontTekst(&pagina, u"Nog geen code"_s));
        QVERIFY(toontTekst(&pagina, u"Met e-mailadres en wachtwoord: a@b.be"_s));
        QVERIFY(toontTekst(&pagina, u"Vink aan wat je terug wil zien."_s));
        QVERIFY(pagina.vinkje(Omgeving::ipad)->isChecked());
        QVERIFY(!pagina.vinkje(Omgeving::mac)->isChecked());
        verwerkGebeurtenissen();
        afdruk(pagina, u"mijnaccount"_s);

        // The box changes once the session has stored the switch.
        m_boek->slotpoort = nieuwePoort();
        pagina.vinkje(Omgeving::mac)->click();
        QVERIFY(!pagina.vinkje(Omgeving::mac)->isChecked());
        QVERIFY(!pagina.vinkje(Omgeving::ipad)->isEnabled());
        m_boek->slotpoort->finish();
        QTRY_VERIFY(pagina.vinkje(Omgeving::mac)->isChecked());
        QVERIFY(pagina.vinkje(Omgeving::ipad)->isEnabled());

        m_sessie->meldAf();
        QTRY_VERIFY(toontTekst(&pagina, u"Je bent niet aangemeld."_s));
    }
};

QTEST_MAIN(MijnAccountTest)
#include "MijnAccountTest.moc"
