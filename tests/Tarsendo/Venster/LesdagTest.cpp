// A teacher's whole day in the application as it is put together: the workspace, the main window and
// its screens, the store on the embedded database in a folder of its own, at a fixed hour. Each step
// goes on from where the one before left the window; a step after a failed one is skipped.
#include "../Afdruk.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Hulpkaartkeuze.h"
#include "../Lesdagopstelling.h"
#include "../Testscherm.h"

#include "Geluid/Opnamebalie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Hulp/Handleiding.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Lessen/Lessenbron.h"
#include "Kern/Lessen/Lessenexport.h"
#include "Kern/Materiaal/Tekening.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Agenda/ActiviteitenbladModel.h"
#include "Tarsendo/Agenda/Activiteitenmaand.h"
#include "Tarsendo/Agenda/Activiteitenmailblad.h"
#include "Tarsendo/Agenda/Activiteitenpil.h"
#include "Tarsendo/Agenda/Activiteitenweek.h"
#include "Tarsendo/Agenda/Afspraakballon.h"
#include "Tarsendo/Agenda/Herinneringen.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Delingen.h"
#include "Tarsendo/Bibliotheek/Kolomlijst.h"
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"
#include "Tarsendo/Bibliotheek/Partiturenlezenblad.h"
#include "Tarsendo/Bibliotheek/Partituurkijker.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Bibliotheek/Selectiebalkbalk.h"
#include "Tarsendo/Bibliotheek/Werkblad.h"
#include "Tarsendo/Bibliotheek/Werkkaart.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Bijlagen/Lesbijlagerij.h"
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"
#include "Tarsendo/Exporteren/Leerlingenexport.h"
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"
#include "Tarsendo/Exporteren/Lessenexportblad.h"
#include "Tarsendo/Hoofdscherm/Stappenplan.h"
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"
#include "Tarsendo/Hulp/Hulpblad.h"
#include "Tarsendo/Hulp/Hulpknop.h"
#include "Tarsendo/Hulp/Hulpvenster.h"
#include "Tarsendo/Importeren/Importscherm.h"
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Werkeninlezen.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Tarsendo/Instellingen/Ouderportaalinstellingen.h"
#include "Tarsendo/Instellingen/Stappenplanterug.h"
#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"
#include "Tarsendo/Jaarplannen/Jaarplansjablonenkaart.h"
#include "Tarsendo/Jaarplannen/Leerplandoelbeheer.h"
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Lesmail/Dagmailblad.h"
#include "Tarsendo/Lesmail/Groepsmailblad.h"
#include "Tarsendo/Lesmail/Lesmailblad.h"
#include "Tarsendo/Lesmail/MailbladModel.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
#include "Tarsendo/Lesmail/Roostermailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Groepslesbladkop.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/Ontbrekendelessen.h"
#include "Tarsendo/Lessen/Ontbrekenderij.h"
#include "Tarsendo/Lessen/Uurtijden.h"
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Materiaalmappenkolom.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Afkapveld.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Portaalzin.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Teltegel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Opnames/Lesopnames.h"
#include "Tarsendo/Ouderportaal/Berichten.h"
#include "Tarsendo/Ouderportaal/BerichtenModel.h"
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"
#include "Tarsendo/Ouderportaal/Portaaltoegangblad.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"
#include "Tarsendo/Repertoire/Keuzeballon.h"
#include "Tarsendo/Repertoire/Repertoireblad.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"
#include "Tarsendo/Repertoire/Repertoirerij.h"
#include "Tarsendo/Repertoire/Vinkregel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezer.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"
#include "Tarsendo/Tekenen/Tekenblad.h"
#include "Tarsendo/Tekenen/Tekeninvoer.h"
#include "Tarsendo/Tekenen/Tekenvlak.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toegang/Naamvraag.h"
#include "Tarsendo/Toegang/Voorwaardenvraag.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"
#include "Tarsendo/Toonmomenten/RepetitiebladModel.h"
#include "Tarsendo/Toonmomenten/Toonmomentdetail.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Productgegevens.h"
#include "Tarsendo/Venster/Sjabloonvenster.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace {

// The shown tick of a piece of the lesson, "Etude 4 meesturen".
QCheckBox* stukvinkje(QWidget* waar, const QString& titel) {
    for (QCheckBox* vink : waar ? waar->findChildren<QCheckBox*>() : QList<QCheckBox*>())
        if (vink->isVisible() && vink->accessibleName() == titel + u" meesturen"_s)
            return vink;
    return nullptr;
}

// Whether a shown label of `waar` holds `tekst`.
bool toont(QWidget* waar, const QString& tekst) {
    for (QLabel* label : waar ? waar->findChildren<QLabel*>() : QList<QLabel*>())
        if (label->isVisible() && label->text().contains(tekst))
            return true;
    return false;
}

// The texts shown in `waar` (labels, buttons, and the help and names of what shows) that promise what
// this computer does not have without a cloud account: a portal that shows or a link that goes along,
// a server, a mail that leaves or is sent (a button that sends instead of saying where the mail goes),
// replies to a mail or an answer page, a connection to check. A text that says what the portal does
// may stand where it also says that this needs a cloud account.
QStringList beloften(QWidget* waar) {
    static const QRegularExpression portaal(
        uR"(staat op het ouderportaal|komt op het ouderportaal|en op het ouderportaal\.|)"
        uR"(volgt de lessen op het ouderportaal|mail de link|krijgt een eigen mail|melden zich aan|)"
        uR"(kunnen je via het ouderportaal)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression belofte(
        uR"(portaal toont|toont het ouderportaal|via het ouderportaal schreven|op het portaal schrijven, )"
        uR"(komt|de link bij|als link mee|link vervalt|langs de server|mails vertrekken|vertrekt zodra|)"
        uR"(vertrekken zodra|vertrok|verstuurd is|)"
        uR"(krijg(t|en) (één |een )?mail|controleer de verbinding|kijk de verbinding na|)"
        uR"(^(verplaats|bewaar) en mail$|^verstuur( \d+ mails?)?$|verstuurt één mail|)"
        uR"(antwoorden (op de mail )?gaan naar|tikt aan wat past|kan één keer antwoorden)"_s,
        QRegularExpression::CaseInsensitiveOption);
    // The mail's own text, in a preview, is what the family reads once it leaves.
    const auto inVoorbeeld = [](const QWidget* stuk) {
        for (; stuk; stuk = stuk->parentWidget())
            if (qobject_cast<const Mailvoorbeeldvak*>(stuk))
                return true;
        return false;
    };
    QStringList teksten;
    for (QLabel* label : waar ? waar->findChildren<QLabel*>() : QList<QLabel*>())
        if (label->isVisible() && !inVoorbeeld(label))
            teksten << label->text();
    for (QAbstractButton* knop : waar ? waar->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
        if (knop->isVisible())
            teksten << knop->text();
    for (QWidget* stuk : waar ? waar->findChildren<QWidget*>() : QList<QWidget*>())
        if (stuk->isVisible())
            teksten << stuk->toolTip() << stuk->accessibleName();
    QStringList uit;
    for (const QString& tekst : std::as_const(teksten))
        if (tekst.contains(belofte) || (tekst.contains(portaal) && !tekst.contains(u"cloudaccount"_s)))
            uit << tekst;
    uit.removeDuplicates();
    return uit;
}

// What of the sheet lies out of view (off the screen and off the window it belongs to), or which of
// its shown buttons lies outside it; empty when all is in view. The offscreen platform's screen is
// smaller than the window at 1440 × 900.
QString nietInBeeld(QWidget* blad) {
    if (!blad)
        return u"geen blad"_s;
    const QRect ruimte = Schermruimte::ruimte(blad).united(
        blad->parentWidget() ? blad->parentWidget()->window()->geometry() : QRect());
    if (!ruimte.contains(blad->geometry()))
        return u"blad buiten beeld: %1,%2 %3×%4 in %5,%6 %7×%8"_s.arg(blad->x())
            .arg(blad->y())
            .arg(blad->width())
            .arg(blad->height())
            .arg(ruimte.x())
            .arg(ruimte.y())
            .arg(ruimte.width())
            .arg(ruimte.height());
    for (QAbstractButton* knop : blad->findChildren<QAbstractButton*>())
        if (qobject_cast<Bladknop*>(knop) && knop->isVisible() &&
            !blad->rect().contains(QRect(knop->mapTo(blad, QPoint()), knop->size())))
            return knop->text();
    return {};
}

} // namespace

class LesdagTest : public Lesdagopstelling {
    Q_OBJECT

public:
    // The screen the day is tried on, so the window a restart opens again can lie on it.
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_map.isValid());
        Klok::vervangSysteem(&m_klok);
        vorigeAfhandelaar = qInstallMessageHandler(afhandelaar);
        Wolkapp::configureer(m_map.path());
        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
    }
    void cleanupTestCase() {
        m_app.reset();
        Klok::vervangSysteem(nullptr);
        qInstallMessageHandler(vorigeAfhandelaar);
    }
    void init() {
        if (!m_mislukt.isEmpty())
            QSKIP(qPrintable(u"de stap ervoor mislukte: "_s + m_mislukt));
        verdachteMeldingen.clear();
    }
    void cleanup() {
        if (!verdachteMeldingen.isEmpty() && !QTest::currentTestFailed()) {
            m_mislukt = QString::fromLatin1(QTest::currentTestFunction());
            QFAIL(qPrintable(u"Qt meldde: "_s + verdachteMeldingen.join(u" | "_s)));
        }
        if (QTest::currentTestFailed())
            m_mislukt = QString::fromLatin1(QTest::currentTestFunction());
    }

    // The first start: a new account, then the first-start screen asks for the academy.
    void eersteStart() {
        m_app->openHoofdvenster(std::nullopt);
        QVERIFY(venster());
        QVERIFY(QTest::qWaitForWindowExposed(venster()));
        wacht(m_app->sessie().registreer(u"an@voorbeeld.be"_s, u"geheim1"_s));
        // The gate's questions on the embedded default: the terms, the name, then a code for the tablet,
        // which this computer does not ask.
        QVERIFY(klikZodra([] {
            auto* vraag = venster()->findChild<Voorwaardenvraag*>();
            return vraag ? vraag->akkoordknop() : nullptr;
        }));
        QTRY_VERIFY(venster()->findChild<Naamvraag*>());
        auto* naamvraag = venster()->findChild<Naamvraag*>();
        QTest::mouseClick(naamvraag->naamveld(), Qt::LeftButton);
        typ(naamvraag->naamveld(), u"An"_s);
        QTest::keyClick(naamvraag->naamveld(), Qt::Key_Return);
        QTRY_VERIFY(venster()->findChild<Codevraag*>());
        auto* codevraag = venster()->findChild<Codevraag*>();
        QVERIFY(codevraag->vinkje(Omgeving::ipad)->isChecked());
        QVERIFY(!codevraag->vinkje(Omgeving::mac)->isChecked());
        for (QLineEdit* veld : {codevraag->codeveld(), codevraag->herhaalveld()}) {
            QTest::mouseClick(veld, Qt::LeftButton);
            typ(veld, u"2468"_s);
        }
        QVERIFY(klik(codevraag->hoofdknop()));
        QTRY_VERIFY(scherm());
        QVERIFY(m_app->sessie().status().leerkracht()->ontgrendelcode);
        QVERIFY(!m_app->sessie().status().leerkracht()->codeslotAan(Omgeving::mac));
        QTRY_VERIFY(administratie().geladen());
        QTRY_VERIFY(scherm()->eersteStart() && scherm()->eersteStart()->isVisible());

        auto* naam = zichtbaar<QLineEdit>(u"naam"_s);
        QVERIFY(naam);
        QTest::mouseClick(naam, Qt::LeftButton);
        typ(naam, u"Academie De Klank"_s);
        QVERIFY(klik(zichtbaar<QAbstractButton>(u"aanDeSlag"_s)));
        QTRY_COMPARE(administratie().academies().size(), 1);
        m_academieId = administratie().academies().first().id;
        QCOMPARE(administratie().academies().first().naam, u"Academie De Klank"_s);
        QTRY_VERIFY(scherm()->zijbalk() && scherm()->zijbalk()->isVisible());
    }

    // "Aan de slag" at the foot of the sidebar, instead of the tip: the step plan opens by itself a
    // moment after the first academy, its first step open; the branches' step closes it and shows the
    // academies.
    void aanDeSlag() {
        QTRY_VERIFY(zichtbaar<Stappenplankaart>(u"stappenplankaart"_s));
        auto* kaart = zichtbaar<Stappenplankaart>(u"stappenplankaart"_s);
        QCOMPARE(kaart->teltekst(), u"0 van 7"_s);
        QCOMPARE(kaart->volgendetekst(), u"Volgende: voeg vakken toe aan je academies"_s);
        QVERIFY(!scherm()->findChild<Zijbalktip*>()->isVisible());
        QTRY_VERIFY(kaart->isOpen());
        Stappenplan* plan = kaart->plan();
        QCOMPARE(plan->model().uitgeklapt(), std::optional(Startstap::vakken));
        afdruk(*plan, u"lesdag-stappenplan"_s);
        QVERIFY(klik(plan->rij(Startstap::vestigingen)));
        QTRY_VERIFY(plan->knop(u"Vestiging toevoegen"_s));
        QVERIFY(klik(plan->knop(u"Vestiging toevoegen"_s)));
        QVERIFY(!kaart->isOpen());
        QTRY_COMPARE(scherm()->keuze(), std::optional(Zijbalkkeuze::instellingen));
        QCOMPARE(scherm()->model().stand().geselecteerdeInstelling, std::optional(Instelling::academies));
    }

    // Two branches on the academies page, one with a name that looks like markup.
    void tweeVestigingen() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QTRY_VERIFY(zichtbaar(u"pagina:academies"_s));
        QVERIFY(klik(zichtbaar(u"pagina:academies"_s)));
        QTRY_VERIFY(zichtbaar(u"academiekaart:"_s + m_academieId));
        for (const QString& naam : {u"Centrum"_s, u"<b>Zuid</b>"_s}) {
            // The card draws its rows anew after each change.
            QTRY_VERIFY(zichtbaar<QAbstractButton>(u"nieuweVestiging"_s));
            QVERIFY(klik(zichtbaar<QAbstractButton>(u"nieuweVestiging"_s)));
            QTRY_VERIFY(zichtbaar<QDialog>(u"nieuweVestiging"_s));
            auto* blad = zichtbaar<QDialog>(u"nieuweVestiging"_s);
            typ(blad->findChild<QLineEdit*>(u"naam"_s), naam);
            QVERIFY(klik(blad->findChild<QAbstractButton*>(u"maakAan"_s)));
            QTRY_VERIFY(!zichtbaar<QDialog>(u"nieuweVestiging"_s));
            // The new branch's record opens; "Klaar" closes it.
            QTRY_VERIFY(zichtbaar(u"vestigingfiche"_s));
            QVERIFY(klik(zichtbaar(u"vestigingfiche"_s)->findChild<QAbstractButton*>(u"klaar"_s)));
            QTRY_VERIFY(!zichtbaar(u"vestigingfiche"_s));
        }
        // Both new branches stand beside the one a new academy starts with.
        const auto namen = [this] {
            QStringList uit;
            for (const Academie::Vestiging& v :
                 administratie().academieMetId(m_academieId)->alleVestigingen())
                uit.append(v.naam);
            return uit;
        };
        QCOMPARE(namen(), (QStringList{u"Hoofdschool"_s, u"Centrum"_s, u"<b>Zuid</b>"_s}));
        // The name shows as typed, never as bold text.
        QWidget* kaart = zichtbaar(u"academiekaart:"_s + m_academieId);
        QTRY_VERIFY(metTekst<QLabel>(kaart, u"<b>Zuid</b>"_s));
        QCOMPARE(metTekst<QLabel>(kaart, u"<b>Zuid</b>"_s)->textFormat(), Qt::PlainText);
    }

    // The subjects she teaches, ticked in the subject picker after a search.
    void vakken() {
        QTRY_VERIFY(zichtbaar<QAbstractButton>(u"vakkenKiezen"_s));
        QVERIFY(klik(zichtbaar<QAbstractButton>(u"vakkenKiezen"_s)));
        QTRY_VERIFY(zichtbaar<Vakkenkiezer>(u"vakkenkiezer"_s));
        auto* kiezer = zichtbaar<Vakkenkiezer>(u"vakkenkiezer"_s);
        for (const QString& vak : {u"Piano"_s, u"Gitaar"_s}) {
            kiezer->zoekpil()->veld()->clear();
            typ(kiezer->zoekpil()->veld(), vak);
            QTRY_VERIFY(kiezer->lijst() && kiezer->lijst()->findChild<QWidget*>(u"rij:"_s + vak));
            auto* vink = kiezer->lijst()->findChild<QWidget*>(u"rij:"_s + vak)->findChild<QCheckBox*>();
            QVERIFY(vink);
            QVERIFY(klik(vink));
            QTRY_VERIFY(heeftVak(vak));
        }
        // The ensemble: a group subject with an addition of her own.
        kiezer->zoekpil()->veld()->clear();
        typ(kiezer->zoekpil()->veld(), u"groeps"_s);
        QTRY_VERIFY(zichtbaar<QLineEdit>(u"toevoeging"_s));
        QTest::mouseClick(zichtbaar<QLineEdit>(u"toevoeging"_s), Qt::LeftButton);
        typ(zichtbaar<QLineEdit>(u"toevoeging"_s), u"samenspel"_s);
        QVERIFY(klik(zichtbaar<QAbstractButton>(u"groepsvakToevoegen"_s)));
        QTRY_COMPARE(administratie().academieMetId(m_academieId)->instrumenten.size(), 3);
        m_groepsvak = administratie().academieMetId(m_academieId)->instrumenten.last().naam;
        QVERIFY2(m_groepsvak.endsWith(u"samenspel"_s), qPrintable(m_groepsvak));
        QVERIFY(klik(kiezer->findChild<QAbstractButton*>(u"sluit"_s)));
        QTRY_VERIFY(!zichtbaar<Vakkenkiezer>(u"vakkenkiezer"_s));
        // The academy is a copy: named, so that the loop does not walk the list of a copy already gone.
        const std::optional<Academie> academie = administratie().academieMetId(m_academieId);
        QVERIFY(academie);
        QStringList namen;
        for (const auto& vak : academie->instrumenten)
            namen << vak.naam;
        namen.sort();
        QCOMPARE(namen, (QStringList{u"Gitaar"_s, m_groepsvak, u"Piano"_s}));
    }

    // Five pupils through the new-pupil sheet: one with a very long name, one whose name looks like
    // markup, one with an emoji. After each, the question about her lesson moments waits for later.
    void vijfLeerlingen() {
        const QString lang = u"Maximiliaan"_s + QString(289, u'a');
        const QList<NieuweLeerlingGegevens> leerlingen{
            {u"Emma"_s, u"Peeters"_s, u"Piano"_s},
            {u"Lars"_s, u"<b>Zuid</b>"_s, u"Piano"_s},
            {u"Noor"_s, u"Janssens \U0001F3B5"_s, u"Gitaar"_s},
            {lang, u"Claes"_s, u"Gitaar"_s},
            {u"Rik"_s, u"Maes"_s, u"Piano"_s},
        };
        QCOMPARE(lang.size(), 300);
        for (const NieuweLeerlingGegevens& l : leerlingen) {
            toets(QKeySequence(Qt::CTRL | Qt::Key_N));
            QTRY_VERIFY(blad<NieuweLeerling>());
            NieuweLeerling* b = blad<NieuweLeerling>();
            QVERIFY(QTest::qWaitForWindowExposed(b));
            QTest::mouseClick(b->voornaam()->veld(), Qt::LeftButton);
            typ(b->voornaam()->veld(), l.voornaam);
            QTest::mouseClick(b->familienaam()->veld(), Qt::LeftButton);
            typ(b->familienaam()->veld(), l.familienaam);
            QVERIFY(kies(b->vak(), l.vak));
            QVERIFY(kies(b->doelgroep(), u"Jongeren"_s));
            QVERIFY(kies(b->leerjaar(), u"2.1"_s));
            QCOMPARE(b->status()->text(), u"Klaar om aan te maken"_s);
            QVERIFY(klik(b->maakknop()));
            QTRY_VERIFY(!blad<NieuweLeerling>());
            QTRY_VERIFY(vraagvenster());
            QVERIFY(vraagvenster()->text().contains(l.voornaam));
            QVERIFY(antwoord(u"Later"_s));
            QTRY_VERIFY(!vraagvenster());
            QString id;
            for (const Leerling& leerling : administratie().leerlingen())
                if (leerling.voornaam == l.voornaam)
                    id = leerling.id;
            QVERIFY2(!id.isEmpty(), qPrintable(l.voornaam));
            QCOMPARE(administratie().leerlingMetId(id)->familienaam, l.familienaam);
            m_leerlingen.insert(l.voornaam.left(11), id);
            // The window shows her record.
            QTRY_COMPARE(scherm()->model().stand().geselecteerdeLeerlingen, QSet<QString>{id});
        }
        QCOMPARE(administratie().leerlingen().size(), 5);
        QCOMPARE(administratie().inschrijvingen().size(), 5);
        // The long name does not widen the window.
        QVERIFY(venster()->width() <= 1280);
    }

    // Emma and Rik play in the ensemble too: a second subject on their records.
    void inschrijvingen() {
        for (const QString& wie : {u"Emma"_s, u"Rik"_s}) {
            const QString id = m_leerlingen.value(wie);
            toets(QKeySequence(Qt::CTRL | Qt::Key_4));
            QTRY_VERIFY(zichtbaar(u"leerlingenlijst"_s));
            QTRY_VERIFY(zichtbaar(u"rij:"_s + id));
            QVERIFY(klik(zichtbaar(u"rij:"_s + id)));
            QTRY_COMPARE(scherm()->model().stand().geselecteerdeLeerlingen, QSet<QString>{id});
            QTRY_VERIFY(zichtbaar(u"inschrijvingenblok"_s));
            auto* knop = zichtbaar<QAbstractButton>(u"vakToevoegen"_s);
            QVERIFY(knop);
            auto* menu = knop->findChild<QMenu*>();
            QVERIFY(menu);
            QAction* samenspel = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == m_groepsvak)
                    samenspel = a;
            QVERIFY(samenspel);
            samenspel->trigger();
            QTRY_COMPARE(Leerlinggegevens::inschrijvingenVanLeerling(administratie(), id).size(), 2);
        }
    }

    // Weekly hours on Wednesday, and the ensemble's group hour; pupils go in as a drop from the
    // candidate list puts them (a drag between widgets Qt Test cannot make).
    void lesurenEnPlaatsing() {
        struct Uur {
            QString sleutel;
            QString vestiging;
            QString begin;
            QString vak;
            QStringList wie;
        };
        const QList<Uur> uren{
            {u"centrum"_s, u"Centrum"_s, u"16:00"_s, u"Individuele les"_s, {u"Emma"_s, u"Lars"_s}},
            {u"zuid"_s, u"<b>Zuid</b>"_s, u"17:00"_s, u"Individuele les"_s, {u"Noor"_s, u"Maximiliaan"_s}},
            {u"groep"_s, u"Centrum"_s, u"18:00"_s, m_groepsvak, {u"Emma"_s, u"Rik"_s}},
        };
        for (const Uur& u : uren) {
            toets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
            QTRY_VERIFY(blad<NieuwLesmoment>());
            NieuwLesmoment* b = blad<NieuwLesmoment>();
            QVERIFY(QTest::qWaitForWindowExposed(b));
            QVERIFY(kies(b->vestiging(), u.vestiging));
            QVERIFY(kies(b->dag(), u"Woensdag"_s));
            QVERIFY(kies(b->vak(), u.vak));
            QTest::mouseClick(b->begin()->plaatshouder(), Qt::LeftButton);
            typ(QApplication::focusWidget(), u.begin);
            QCOMPARE(b->begin()->veld()->editor()->time(), QTime::fromString(u.begin, u"HH:mm"_s));
            const QSet<QString> voor = lesuurIds();
            QVERIFY(klik(b->maakknop()));
            QTRY_VERIFY(!blad<NieuwLesmoment>());
            const QSet<QString> nieuw = lesuurIds() - voor;
            QCOMPARE(nieuw.size(), 1);
            const QString id = *nieuw.begin();
            m_lesuren.insert(u.sleutel, id);
            // The window shows the new hour's sheet, where pupils are dropped.
            QTRY_VERIFY(zichtbaar<Lesmomentfiche>(u"lesmomentfiche"_s));
            auto* fiche = zichtbaar<Lesmomentfiche>(u"lesmomentfiche"_s);
            QCOMPARE(fiche->model().uur()->id, id);
            QStringList ids;
            for (const QString& wie : u.wie) {
                QTRY_VERIFY2(zichtbaar(u"kandidaat:"_s + m_leerlingen.value(wie)), qPrintable(wie));
                ids << m_leerlingen.value(wie);
            }
            QVERIFY(fiche->laatVallen(ids));
            // A pupil with two subjects is asked which one goes in the hour.
            QTRY_COMPARE(deelnemers(id), u.wie.size());
        }
        const Lesuur groep = *administratie().lesuurMetId(m_lesuren.value(u"groep"_s));
        QVERIFY(groep.isGroepsuur());
    }

    // The week timetable shows the three hours on Wednesday.
    void weekrooster() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_2));
        QTRY_VERIFY(zichtbaar(u"weekrooster"_s));
        for (const QString& id : std::as_const(m_lesuren))
            QTRY_VERIFY2(zichtbaar(u"uurblok:"_s + id), qPrintable(id));
        auto* woensdag = zichtbaar(u"dagkolom:"_s + QString::number(int(Weekdag::woensdag)));
        QVERIFY(woensdag);
        for (const QString& id : std::as_const(m_lesuren))
            QVERIFY(woensdag->isAncestorOf(zichtbaar(u"uurblok:"_s + id)));
    }

    // Today's day list: three hours, each with its times and its place.
    void daglijstVanVandaag() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        Daglijstinhoud* lijst = daglijst();
        QCOMPARE(lijst->model().datum().date(), QDate(2026, 10, 14));
        QTRY_COMPARE(lijst->secties().size(), 3);
        for (const QString& id : std::as_const(m_lesuren)) {
            auto* tijd = qobject_cast<Uurtijden*>(lijst->tijdkolom(id));
            QVERIFY2(tijd && tijd->isVisible(), qPrintable(id));
            QVERIFY(!tijd->begin().isEmpty());
        }
        auto* centrum = lijst->kop(m_lesuren.value(u"centrum"_s));
        QVERIFY(centrum);
        QVERIFY(metTekst<QLabel>(centrum, u"Centrum"_s) || centrum->findChild<QLabel*>(u"plaats"_s));
        QVERIFY(lijst->rij(inschrijving(u"Emma"_s, u"Piano"_s)));
        QVERIFY(lijst->rij(inschrijving(u"Noor"_s, u"Gitaar"_s)));
        QVERIFY(lijst->rij(Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s))));
    }

    // The lesson sheet: what she types is saved; moving away and back keeps it; a lesson not given;
    // last week's assignments taken over; on to the next lesson.
    void lesbladVanEmma() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QString lars = inschrijving(u"Lars"_s, u"Piano"_s);
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        // The sheet records through the window's desk, whose notice the window shows.
        QVERIFY(scherm()->model().opnamebalie());
        QCOMPARE(&lesblad()->staat().opnemer(), &scherm()->model().opnamebalie()->opnemer());
        // Nothing recorded yet: the recordings card asks for a first one.
        Lesopnames* opnames = lesblad()->findChild<Lesmateriaal*>()->opnames();
        QVERIFY(opnames->findChild<Materiaalleeg*>(u"leeg"_s)->isVisibleTo(opnames));
        QVERIFY(opnames->findChild<QAbstractButton*>(u"opnemen"_s)->isEnabled());
        QPlainTextEdit* inhoud = lesblad()->tekst()->eersteRij()->linkervak()->editor();
        // A click once the sheet shows puts the cursor in the field.
        QTRY_VERIFY(inhoud->isVisible());
        QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), inhoud);
        typ(inhoud, u"Toonladders en Für Elise"_s);
        // The sheet saves by itself a moment after the typing stops.
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(emma, dag)).value_or(Les()).lesinhoud,
                                  u"Toonladders en Für Elise"_s, 10000);
        // On to "Opdrachten" by the keyboard alone, past its explanation: Tab types no tab character.
        QPlainTextEdit* volgende = lesblad()->tekst()->eersteRij()->rechtervak()->editor();
        for (int i = 0; i < 5 && !volgende->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(volgende->hasFocus());
        QCOMPARE(inhoud->toPlainText(), u"Toonladders en Für Elise"_s);

        // To Lars and back: Emma's sheet shows what was typed.
        QVERIFY(kiesInDaglijst(lars));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(lars, dag));
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        QCOMPARE(lesblad()->tekst()->eersteRij()->linkervak()->editor()->toPlainText(),
                 u"Toonladders en Für Elise"_s);

        // A look at the mail about this lesson, closed again with Escape.
        QVERIFY(klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->balk()->mailknop() : nullptr; }));
        QTRY_VERIFY(qobject_cast<Lesmailblad*>(lesblad()->blad()));
        QPointer<QDialog> mail = lesblad()->blad();
        QCOMPARE(mail->windowTitle(), u"Mailen over deze les"_s);
        QTRY_VERIFY(metTekst<QLabel>(mail, u"Wat gaat er mee"_s));
        QTest::keyClick(mail, Qt::Key_Escape);
        QTRY_VERIFY(!mail);

        // Lars's lesson did not take place: he was ill.
        QVERIFY(kiesInDaglijst(lars));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(lars, dag));
        QTRY_VERIFY(lesblad()->balk()->findChild<QAbstractButton*>(u"nietDoor"_s)->isVisible());
        QVERIFY(klik(lesblad()->balk()->findChild<QAbstractButton*>(u"nietDoor"_s)));
        QTRY_VERIFY(zichtbaar(u"redenen"_s));
        const QString ziek = Les::Afgelasting::omschrijving(Les::Afgelasting::Reden::leerlingZiek);
        QVERIFY(klik(metTekst<QAbstractButton>(zichtbaar(u"redenen"_s), ziek)));
        QTRY_VERIFY(les(lesId(lars, dag)) && les(lesId(lars, dag))->afgelast);

        // Last week's assignments, written on Emma's previous lesson, taken over today.
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        QVERIFY(klikZodra([] {
            return lesblad() ? lesblad()->kop()->findChild<QAbstractButton*>(u"Vorige les"_s) : nullptr;
        }));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag.addDays(-7)));
        QPlainTextEdit* opdrachten = lesblad()->tekst()->eersteRij()->rechtervak()->editor();
        QTest::mouseClick(opdrachten->viewport(), Qt::LeftButton);
        typ(opdrachten, u"Toonladder C groot"_s);
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(emma, dag.addDays(-7))).value_or(Les()).opdrachten,
                                  u"Toonladder C groot"_s, 10000);
        QVERIFY(klikZodra([] {
            return lesblad() ? lesblad()->kop()->findChild<QAbstractButton*>(u"Volgende les"_s) : nullptr;
        }));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        const auto opdrachtenknop = []() -> Vorigeopdrachtenknop* {
            if (lesblad())
                for (auto* k : lesblad()->findChildren<Vorigeopdrachtenknop*>())
                    if (k->isVisible())
                        return k;
            return nullptr;
        };
        QVERIFY(
            klikZodra([&]() -> QWidget* { return opdrachtenknop() ? opdrachtenknop()->knop() : nullptr; }));
        Vorigeopdrachtenknop* knop = opdrachtenknop();
        QTRY_VERIFY(knop->ballon() && knop->inhoud());
        QVERIFY(klik(knop->inhoud()->findChild<QAbstractButton*>(u"overnemen"_s)));
        QTRY_VERIFY(les(lesId(emma, dag)).value_or(Les()).opdrachten.contains(u"Toonladder C groot"_s));
        QCOMPARE(les(lesId(emma, dag))->lesinhoud, u"Toonladders en Für Elise"_s);

        // On to next week's lesson.
        QVERIFY(klikZodra([] {
            return lesblad() ? lesblad()->kop()->findChild<QAbstractButton*>(u"Volgende les"_s) : nullptr;
        }));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag.addDays(7)));
    }

    // From the recitals block on Emma's sheet, a new technical test: she takes part at once and her
    // programme opens a moment after the activity is saved.
    void technischeProefVanuitHetLesblad() {
        QTRY_VERIFY(lesblad() && lesblad()->findChild<Toonmomentenblok*>());
        QPointer<Toonmomentenblok> blok = lesblad()->findChild<Toonmomentenblok*>();
        QCOMPARE(blok->leegmelding()->text(), ToonmomentenblokModel::leegtekst);
        QAction* proef = nullptr;
        for (QAction* a : blok->menu()->actions())
            if (a->text() == u"Technische proef"_s)
                proef = a;
        QVERIFY(proef);
        proef->trigger();
        QTRY_VERIFY(blok->activiteitenblad());
        QPointer<Activiteitenblad> blad = blok->activiteitenblad();
        // Typing the title takes the line away that says it may stay empty; the date stays put.
        QWidget* datum = blad->findChild<QWidget*>(u"datum"_s);
        const QPoint plek = datum->mapTo(blad, QPoint());
        typ(blad->titelveld(), u"Technische proef"_s);
        QTRY_VERIFY(!blad->watregel()->isVisible());
        QCOMPARE(datum->mapTo(blad, QPoint()), plek);
        QVERIFY(klik(blad->bewaarknop()));
        QTRY_VERIFY(!blad);
        QTRY_VERIFY(blok->programmablad());
        QCOMPARE(blok->rijen().size(), 1);
        QPointer<Programmablad> programma = blok->programmablad();
        QCOMPARE(programma->model().keuze().inschrijvingId, inschrijving(u"Emma"_s, u"Piano"_s));
        QVERIFY(klik(programma->gereed()));
        QTRY_VERIFY(!programma);
    }

    // From Emma's sheet her year plan opens in a window of its own: the item typed there is in the
    // plan once another tab is chosen, and the note typed just before the window closes is stored.
    void jaarplanVanuitHetLesblad() {
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        QTRY_VERIFY(lesblad());
        QVERIFY(klik(lesblad()->findChild<QAbstractButton*>(u"jaarplan"_s)));
        QTRY_VERIFY(zichtbaar<Jaarplanblad>(u"Jaarplanblad"_s));
        QPointer<Jaarplanblad> blad = zichtbaar<Jaarplanblad>(u"Jaarplanblad"_s);
        QCOMPARE(blad->model().houderId(), emma);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QVERIFY(klikZodra([&blad] { return blad->findChild<QAbstractButton*>(u"nieuwItem"_s); }));
        QTRY_VERIFY(blad->itemkolom()->bewerker() && blad->itemkolom()->bewerker()->isVisible());
        typ(blad->itemkolom()->bewerker()->titelveld(), u"Toonladders"_s);
        QTest::mouseClick(blad->tabbalk(), Qt::LeftButton, {},
                          blad->tabbalk()->segmentvakken().at(int(Jaarplantab::notitie)).center().toPoint());
        QTRY_COMPARE(Jaarplangegevens::jaarplanVan(administratie(), emma).punten.size(), 1);
        QCOMPARE(Jaarplangegevens::jaarplanVan(administratie(), emma).punten.first().tekst, u"Toonladders"_s);
        QTRY_VERIFY(blad->notitieveld()->isVisible());
        typ(blad->notitieveld(), u"Pedaal"_s);
        afdruk(*blad, u"lesdag-jaarplan"_s);
        // The header names her plan; the repertoire tab lists her works; last year's plan is looked
        // up and answered with a message or the question.
        QVERIFY(blad->kop()->naam()->text().startsWith(u"Emma"_s));
        QVERIFY(blad->kop()->ondertitel()->text().startsWith(u"Piano"_s));
        QTest::mouseClick(
            blad->tabbalk(), Qt::LeftButton, {},
            blad->tabbalk()->segmentvakken().at(int(Jaarplantab::repertoire)).center().toPoint());
        QTRY_VERIFY(blad->repertoire()->werkenlijst()->isVisible());
        QVERIFY(klik(blad->kop()->vorigJaar()));
        QTRY_VERIFY(blad->meldingvenster() || blad->overnamevraag());
        if (blad->meldingvenster())
            blad->meldingvenster()->reject();
        else
            blad->overnamevraag()->reject();
        QTRY_VERIFY(!blad->meldingvenster() && !blad->overnamevraag());
        // The window shows her year in its title and takes its sheet along when it closes.
        QPointer<QWidget> plan = blad->window();
        QVERIFY(plan->windowTitle().startsWith(u"Jaarplannen \u2014 "_s));
        plan->close();
        QTRY_VERIFY(!blad);
        QCOMPARE(Jaarplangegevens::jaarplanVan(administratie(), emma).notitie, u"Pedaal"_s);
    }

    // On Emma's sheet a PDF dropped from the file manager goes up and lands on her lesson as a row.
    void bijlageOpHetLesblad() {
        QTRY_VERIFY(lesblad() && lesblad()->findChild<Lesbijlagen*>());
        QPointer<Lesbijlagen> blok = lesblad()->findChild<Lesbijlagen*>();
        QVERIFY(blok->leeg()->isVisible());
        const QString id = lesblad()->staat().les().id;
        QTemporaryDir map;
        QFile pdf(map.filePath(u"Etude 4.pdf"_s));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 etude");
        pdf.close();
        QVERIFY(laatVallen(*blok, {QUrl::fromLocalFile(pdf.fileName())}));
        QTRY_COMPARE_WITH_TIMEOUT(blok->rijen().size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(les(id) && les(id)->bijlagen.size() == 1, 10000);
        QCOMPARE(les(id)->bijlagen.first().naam, u"Etude 4"_s);
        QCOMPARE(blok->meldingvenster(), nullptr);
        afdruk(*venster(), u"lesblad-bijlagen"_s);
        // A click on its row previews the PDF from a fresh private copy.
        auto* rij = qobject_cast<Lesbijlagerij*>(blok->rijen().first());
        QVERIFY(rij);
        QCOMPARE(rij->model()->menu().first().tekst, u"Openen"_s);
        QTest::mouseClick(rij, Qt::LeftButton, {}, QPoint(rij->width() / 2, rij->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(venster()->findChild<Bijlagevoorbeeld*>(), 10000);
        auto* voorbeeld = venster()->findChild<Bijlagevoorbeeld*>();
        QCOMPARE(voorbeeld->pad(), *blok->model()->bekijken());
        QVERIFY(
            voorbeeld->pad().endsWith(u"/Lesbijlagen/"_s + les(id)->bijlagen.first().id + u"/Etude 4.pdf"_s));
        QVERIFY(voorbeeld->findChild<QWidget*>(u"pdf"_s));
        afdruk(*voorbeeld, u"lesblad-bijlage-voorbeeld"_s);
        voorbeeld->reject();
        QTRY_VERIFY(!blok->model()->bekijken());
        // As small as the window goes, the card keeps within the sheet's column.
        const QSize maat = venster()->size();
        venster()->resize(1, 1);
        QTRY_VERIFY(venster()->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
        QTRY_VERIFY(!lesblad()->findChild<Lesmateriaal*>()->naastElkaar());
        // Under the recordings once the sheet has laid itself out again.
        QTRY_VERIFY(blok->y() > lesblad()->findChild<Lesmateriaal*>()->opnames()->geometry().bottom());
        // The card never widens the sheet: its buttons give way first.
        QScrollArea* schuif = lesblad()->findChild<QScrollArea*>();
        QVERIFY(schuif && schuif->widget());
        QVERIFY(blok->minimumSizeHint().width() < schuif->viewport()->width());
        QTRY_VERIFY(schuif->widget()->width() <=
                    std::max(schuif->viewport()->width(), schuif->widget()->minimumSizeHint().width()));
        QVERIFY(blok->tekenknop()->kort());
        QTRY_VERIFY(blok->height() >= blok->minimumSizeHint().height());
        schuif->ensureWidgetVisible(blok);
        QTRY_VERIFY(!blok->visibleRegion().isEmpty());
        afdruk(*venster(), u"lesblad-bijlagen-kleinste"_s);
        venster()->resize(maat);
    }

    // "Teken…" on the lesson opens the drawing sheet on the screen; a pen and a marker stroke and a name,
    // and "Gereed" puts the drawing on the lesson under that name, beside the PDF.
    void tekeningOpHetLesblad() {
        QTRY_VERIFY(lesblad() && lesblad()->findChild<Lesbijlagen*>());
        QPointer<Lesbijlagen> blok = lesblad()->findChild<Lesbijlagen*>();
        const QString id = lesblad()->staat().les().id;
        QVERIFY(klik(blok->tekenknop()));
        QTRY_VERIFY(zichtbaar<Tekenblad>(u"tekenblad"_s));
        QPointer<Tekenblad> blad = zichtbaar<Tekenblad>(u"tekenblad"_s);
        QVERIFY(Schermruimte::ruimte(blad).contains(blad->geometry()));
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        typ(blad->naamveld(), u"Ritme in 3/4"_s);
        Tekeninvoer* invoer = blad->vlak()->invoer();
        for (const int hoogte : {120, 200}) {
            QTest::mousePress(invoer, Qt::LeftButton, {}, QPoint(80, hoogte));
            for (const int x : {160, 260, 380}) {
                const QPoint plek(x, hoogte + x / 10);
                QMouseEvent beweging(QEvent::MouseMove, plek, invoer->mapToGlobal(plek), Qt::NoButton,
                                     Qt::LeftButton, {});
                QCoreApplication::sendEvent(invoer, &beweging);
            }
            QTest::mouseRelease(invoer, Qt::LeftButton, {}, QPoint(380, hoogte + 38));
            QVERIFY(klik(blad->gereedschapknop(TekenbladModel::Gereedschap::stift)));
        }
        QCOMPARE(blad->model()->streken().size(), 2);
        afdruk(*blad, u"lesblad-tekenblad"_s);
        QVERIFY(klik(blad->gereedknop()));
        QTRY_VERIFY_WITH_TIMEOUT(!blad, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(les(id) && les(id)->tekeningIds.size() == 1, 10000);
        QCOMPARE(les(id)->tekeningnaam(les(id)->tekeningIds.constFirst()), u"Ritme in 3/4"_s);
        QCOMPARE(les(id)->bijlagen.size(), 1);
        QTRY_COMPARE(blok->rijen().size(), 2);
        QVERIFY(!blok->model()->tekenen());
        afdruk(*venster(), u"lesblad-tekening"_s);
    }

    // The group lesson: Rik is absent, the lesson itself is written.
    void groepslesblad() {
        const QDate dag(2026, 10, 14);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        const QString groep = Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s));
        QVERIFY(kiesInDaglijst(groep));
        QTRY_VERIFY(qobject_cast<Groepslesblad*>(scherm()->detail()));
        auto* blad = qobject_cast<Groepslesblad*>(scherm()->detail());
        QCOMPARE(blad->staat().les().id, lesId(groep, dag));
        QCOMPARE(&blad->staat().opnemer(), &scherm()->model().opnamebalie()->opnemer());
        QCOMPARE(blad->leden()->rijen().size(), 2);
        const QString rik = inschrijving(u"Rik"_s, m_groepsvak);
        const auto afwezig = [rik]() -> QWidget* {
            auto* blad = qobject_cast<Groepslesblad*>(scherm()->detail());
            if (blad)
                for (const Groepsleden::Rij& rij : blad->leden()->rijen())
                    if (rij.inschrijvingId == rik)
                        return rij.afwezig;
            return nullptr;
        };
        QVERIFY(klikZodra(afwezig));
        blad = qobject_cast<Groepslesblad*>(scherm()->detail());
        QPlainTextEdit* inhoud = blad->eersteRij()->linkervak()->editor();
        QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
        typ(inhoud, u"Canon in drie stemmen"_s);
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(groep, dag)).value_or(Les()).lesinhoud,
                                  u"Canon in drie stemmen"_s, 10000);
        QVERIFY(les(lesId(groep, dag))->isAfwezig(rik));
        QVERIFY(!les(lesId(groep, dag))->isAfwezig(inschrijving(u"Emma"_s, m_groepsvak)));

        // The explanation of the assignments, whose button stands near the window's trailing edge, reads
        // whole and lies wholly on the screen in a window of the screen's size, the least one and maximised.
        const auto uitlegknop = []() -> Infoknop* {
            auto* blad = qobject_cast<Groepslesblad*>(scherm()->detail());
            for (Infoknop* knop : blad ? blad->findChildren<Infoknop*>() : QList<Infoknop*>())
                if (knop->isVisible() && knop->accessibleName().startsWith(u"Voor de hele groep."_s))
                    return knop;
            return nullptr;
        };
        const QSize gewoon = venster()->size();
        for (const auto& [maat, naam] :
             {std::pair(QSize(1440, 900), u"groot"_s), std::pair(QSize(1, 1), u"klein"_s),
              std::pair(QSize(), u"gemaximaliseerd"_s)}) {
            if (maat.isValid())
                venster()->resize(maat);
            else
                venster()->showMaximized();
            QTest::qWait(50);
            QTRY_VERIFY(uitlegknop());
            Infoknop* knop = uitlegknop();
            QVERIFY(klik(knop));
            QTRY_VERIFY(knop->uitlegvenster() && knop->uitlegvenster()->isVisible());
            const QRect uitleg = knop->uitlegvenster()->geometry();
            QVERIFY2(venster()->screen()->availableGeometry().contains(uitleg),
                     qPrintable(naam + u": "_s + QDebug::toString(uitleg)));
            QVERIFY(!uitleg.intersects(QRect(knop->mapToGlobal(QPoint(0, 0)), knop->size())));
            for (QLabel* regel : knop->uitlegvenster()->findChildren<QLabel*>())
                QVERIFY2(regel->height() >= regel->heightForWidth(regel->width()), qPrintable(regel->text()));
            if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
                QTest::qWait(50);
                venster()->screen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                                        u"/lesdag-groepsles-uitleg-"_s + naam + u".png"_s);
            }
            knop->uitlegvenster()->close();
            QTRY_VERIFY(!knop->uitlegvenster()->isVisible());
        }
        venster()->showNormal();
        venster()->resize(gewoon);
        QTRY_COMPARE(venster()->size(), gewoon);
    }

    // The group lesson's mail: its sheet opens on the lesson just written, and closes with Escape.
    void groepsmail() {
        const QDate dag(2026, 10, 14);
        const QString groep = Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s));
        if (!qobject_cast<Groepslesblad*>(scherm()->detail()))
            QVERIFY(kiesInDaglijst(groep));
        const auto groepsblad = [] { return qobject_cast<Groepslesblad*>(scherm()->detail()); };
        QTRY_VERIFY(groepsblad() && groepsblad()->staat().les().id == lesId(groep, dag));
        QVERIFY(klikZodra([groepsblad]() -> QWidget* {
            return groepsblad() ? groepsblad()->balk()->mailknop() : nullptr;
        }));
        QTRY_VERIFY(qobject_cast<Groepsmailblad*>(groepsblad()->blad()));
        QPointer<QDialog> mail = groepsblad()->blad();
        QCOMPARE(mail->windowTitle(), u"Mailen naar de groep"_s);
        QTRY_VERIFY(metTekst<QLabel>(mail, u"Naar de groep, in bcc"_s));
        QTRY_VERIFY(metTekst<QLabel>(mail, u"Zo gaat ze de deur uit"_s));
        QTest::keyClick(mail, Qt::Key_Escape);
        QTRY_VERIFY(!mail);
    }

    // Today's mail from the toolbar: Emma's lesson with its assignments is on it; a word typed there
    // stays with her lesson when the sheet closes unsent.
    void lessenMailen() {
        const QDate dag(2026, 10, 14);
        const QString emma = lesId(inschrijving(u"Emma"_s, u"Piano"_s), dag);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Alle lessen mailen"_s); }));
        QTRY_VERIFY(blad<Dagmailblad>());
        QPointer<Dagmailblad> mail = blad<Dagmailblad>();
        QVERIFY(QTest::qWaitForWindowExposed(mail));
        QCOMPARE(mail->windowTitle(), u"Lessen mailen"_s);
        QTRY_VERIFY(mail->findChild<QWidget*>(u"regel-"_s + emma));
        auto* bericht =
            mail->findChild<QWidget*>(u"regel-"_s + emma)->findChild<QPlainTextEdit*>(u"bericht"_s);
        QVERIFY(bericht);
        QTest::mouseClick(bericht->viewport(), Qt::LeftButton);
        typ(bericht, u"Mooi gespeeld!"_s);
        QTest::keyClick(mail, Qt::Key_Escape);
        QTRY_VERIFY(!mail);
        QTRY_COMPARE(les(emma).value_or(Les()).mailbericht, u"Mooi gespeeld!"_s);
    }

    // Without a cloud account no page of a link is online: Emma's PDF is named in the daily mail without
    // a link, with neither a portal note nor a validity line, and the footnote says why; it reads whole
    // in a window as large as the screen and in the least one.
    void lessenMailenZonderCloud() {
        const QDate dag(2026, 10, 14);
        const QString emma = lesId(inschrijving(u"Emma"_s, u"Piano"_s), dag);
        // The PDF on her next lesson goes on today's as well: a piece a link would be made for.
        QVERIFY(les(emma));
        Les vandaag = *les(emma);
        for (const Les& l : administratie().lessen())
            if (l.inschrijvingId == vandaag.inschrijvingId && l.id != emma)
                vandaag.bijlagen.append(l.bijlagen);
        QVERIFY(!vandaag.bijlagen.isEmpty());
        administratie().bewaarLes(vandaag);
        QTRY_VERIFY(!les(emma)->bijlagen.isEmpty());
        const QSize gewoon = venster()->size();
        for (const auto& [maat, naam] :
             {std::pair(QSize(1440, 900), u"groot"_s), std::pair(QSize(1, 1), u"klein"_s)}) {
            venster()->resize(maat);
            QTest::qWait(50);
            toets(QKeySequence(Qt::CTRL | Qt::Key_1));
            QTRY_VERIFY(daglijst());
            QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Alle lessen mailen"_s); }));
            QTRY_VERIFY(blad<Dagmailblad>());
            QPointer<Dagmailblad> mail = blad<Dagmailblad>();
            QVERIFY(QTest::qWaitForWindowExposed(mail));
            const auto kaart = [&]() {
                return mail ? mail->findChild<QWidget*>(u"regel-"_s + emma) : nullptr;
            };
            QTRY_VERIFY(kaart());
            const auto pdf = [&] { return stukvinkje(kaart(), u"Etude 4"_s); };
            QTRY_VERIFY(pdf());
            if (!pdf()->isChecked())
                QVERIFY(klik(pdf()));
            QTRY_VERIFY(pdf() && pdf()->isChecked());
            auto* voetnoot = mail->findChild<QLabel*>(u"voetnoot"_s);
            QVERIFY(voetnoot);
            QVERIFY2(voetnoot->text().startsWith(MailbladModel::zonderLinkuitleg),
                     qPrintable(voetnoot->text()));
            afdrukMetBlad(*venster(), *mail, u"mail-lessen-mailen-open-"_s + naam);
            // The notes under the cards read whole: with the screen's room at once, as the sheet takes
            // the height they need; in the least window at the end of the cards.
            auto* schuif = mail->findChild<QScrollArea*>();
            QVERIFY(schuif);
            // Each note as high as its wrapped lines and inside the view; asked afresh, as a tick builds
            // the cards and the notes anew.
            const auto heel = [mail, schuif] {
                QList<QLabel*> noten{mail->findChild<QLabel*>(u"voetnoot"_s)};
                if (QWidget* sluitnoot = mail->findChild<QWidget*>(u"sluitnoot"_s))
                    noten.append(sluitnoot->findChildren<QLabel*>());
                if (noten.size() < 3 || !noten.first())
                    return false;
                for (QLabel* noot : std::as_const(noten)) {
                    const QRect plek(noot->mapTo(schuif->viewport(), QPoint(0, 0)), noot->size());
                    if (!noot->text().isEmpty() && (noot->height() < noot->heightForWidth(noot->width()) ||
                                                    !schuif->viewport()->rect().contains(plek)))
                        return false;
                }
                return true;
            };
            if (naam == u"groot"_s) {
                QVERIFY(mail->height() < mail->maximumHeight());
                QTRY_VERIFY(heel());
            }
            schuif->verticalScrollBar()->setValue(schuif->verticalScrollBar()->maximum());
            QTRY_VERIFY(heel());
            // No mail leaves this computer: the notes and the button say where they go.
            QVERIFY2(
                mail->findChild<QAbstractButton*>(u"verstuur"_s)->text().startsWith(u"Zet "_s) &&
                    mail->findChild<QAbstractButton*>(u"verstuur"_s)->text().endsWith(u" in het postvak"_s),
                qPrintable(mail->findChild<QAbstractButton*>(u"verstuur"_s)->text()));
            QCOMPARE(beloften(mail), QStringList());
            QCOMPARE(nietInBeeld(mail), QString());
            afdrukMetBlad(*venster(), *mail, u"mail-lessen-mailen-"_s + naam);

            auto* knop = kaart()->findChild<QAbstractButton*>(u"volledigeMail"_s);
            QVERIFY(klik(knop));
            QTRY_VERIFY(zichtbaar(u"mailvoorbeeldvenster"_s));
            QPointer<QWidget> voorbeeld = zichtbaar(u"mailvoorbeeldvenster"_s);
            const QString tekst = voorbeeld->findChild<QLabel*>(u"tekst"_s)->text();
            QVERIFY2(tekst.contains(u"Uit de les van 14 oktober:\n\u2022 Etude 4 \u2014 "_s),
                     qPrintable(tekst));
            QVERIFY2(!tekst.contains(u"http"_s) && !tekst.contains(u"link"_s) && !tekst.contains(u"PS:"_s),
                     qPrintable(tekst));
            afdruk(*voorbeeld, u"mail-volledige-mail-"_s + naam);
            voorbeeld->close();
            QTRY_VERIFY(!voorbeeld || !voorbeeld->isVisible());
            QTest::keyClick(mail, Qt::Key_Escape);
            QTRY_VERIFY(!mail);
        }
        venster()->resize(gewoon);
    }

    // Emma's lesson mail without a cloud account: her PDF ticked, the mail is there at once, naming it
    // without a link, and the sheet says why; at the window's full and least size.
    void lesmailZonderCloud() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QSize gewoon = venster()->size();
        for (const auto& [maat, naam] :
             {std::pair(QSize(1440, 900), u"groot"_s), std::pair(QSize(1, 1), u"klein"_s)}) {
            venster()->resize(maat);
            QTest::qWait(50);
            toets(QKeySequence(Qt::CTRL | Qt::Key_1));
            QTRY_VERIFY(daglijst());
            QVERIFY(kiesInDaglijst(emma));
            QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
            QVERIFY(
                klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->balk()->mailknop() : nullptr; }));
            QTRY_VERIFY(qobject_cast<Lesmailblad*>(lesblad()->blad()));
            QPointer<QDialog> mail = lesblad()->blad();
            QVERIFY(QTest::qWaitForWindowExposed(mail));
            QTRY_VERIFY(stukvinkje(mail, u"Etude 4"_s));
            if (!stukvinkje(mail, u"Etude 4"_s)->isChecked())
                QVERIFY(klik(stukvinkje(mail, u"Etude 4"_s)));
            QTRY_VERIFY(stukvinkje(mail, u"Etude 4"_s) && stukvinkje(mail, u"Etude 4"_s)->isChecked());
            QTRY_VERIFY(zichtbaar<QLabel>(u"linkuitleg"_s));
            QCOMPARE(zichtbaar<QLabel>(u"linkuitleg"_s)->text(), MailbladModel::zonderLinkuitleg);
            QVERIFY(!zichtbaar(u"klaarzettekst"_s));
            // The mail below is the one that would leave, nothing to prepare.
            QTRY_VERIFY(toont(mail, u"\u2022 Etude 4 \u2014 "_s));
            QVERIFY(!toont(mail, u"https://"_s));
            QVERIFY(!toont(mail, u"Deze links"_s));
            // The button and the note say where the mail goes, and nothing of replies to it.
            for (QAbstractButton* knop : mail->findChildren<QAbstractButton*>(u"verstuur"_s))
                if (knop->isVisible())
                    QCOMPARE(knop->text(), u"Zet in het postvak"_s);
            QVERIFY2(
                zichtbaar<QLabel>(u"afzender"_s)
                    ->text()
                    .startsWith(u"De mail komt in het postvak: versturen kan pas met een cloudaccount."_s),
                qPrintable(zichtbaar<QLabel>(u"afzender"_s)->text()));
            QCOMPARE(beloften(mail), QStringList());
            afdrukMetBlad(*venster(), *mail, u"mail-lesmail-"_s + naam);
            if (auto* schuif = mail->findChild<QScrollArea*>()) {
                schuif->ensureWidgetVisible(zichtbaar<QLabel>(u"linkuitleg"_s));
                QTest::qWait(20);
                afdrukMetBlad(*venster(), *mail, u"mail-lesmail-stukken-"_s + naam);
            }
            QTest::keyClick(mail, Qt::Key_Escape);
            QTRY_VERIFY(!mail);
        }
        venster()->resize(gewoon);
    }

    // Emma's lesson mailed from her sheet: without a cloud account it only waits in the outbox, so the
    // day list marks it as waiting, never as mailed, and the pill says where the mail is.
    void lesmailWachtInHetPostvak() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        QVERIFY(klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->balk()->mailknop() : nullptr; }));
        QTRY_VERIFY(qobject_cast<Lesmailblad*>(lesblad()->blad()));
        QPointer<QDialog> mail = lesblad()->blad();
        auto* extra = mail->findChild<QLineEdit*>(u"extraAdres"_s);
        QVERIFY(extra);
        QTRY_VERIFY(stukvinkje(mail, u"Etude 4"_s));
        if (!stukvinkje(mail, u"Etude 4"_s)->isChecked())
            QVERIFY(klik(stukvinkje(mail, u"Etude 4"_s)));
        QTRY_VERIFY(stukvinkje(mail, u"Etude 4"_s) && stukvinkje(mail, u"Etude 4"_s)->isChecked());
        QTest::mouseClick(extra, Qt::LeftButton);
        typ(extra, u"mama.emma@voorbeeld.be"_s);
        // The foot is built anew as the address comes in: the button shown is the one to press.
        QVERIFY(klikZodra([&]() -> QWidget* {
            for (QAbstractButton* knop : mail->findChildren<QAbstractButton*>(u"verstuur"_s))
                if (knop->isVisible() && knop->isEnabled())
                    return knop;
            return nullptr;
        }));
        QTRY_VERIFY(!mail);
        QTRY_VERIFY(!les(lesId(emma, dag)).value_or(Les()).mails.isEmpty());
        QVERIFY(les(lesId(emma, dag))->mails.last().klaargezet);
        // The PDF is named, without a link nobody could open.
        const QString tekst = les(lesId(emma, dag))->mails.last().tekst;
        QVERIFY2(tekst.contains(u"\u2022 Etude 4 \u2014 "_s) && !tekst.contains(u"http"_s),
                 qPrintable(tekst));

        const QString waar = u"in het postvak: versturen kan pas met een cloudaccount"_s;
        QTRY_VERIFY(venster()->findChild<Verzendpil*>() && venster()->findChild<Verzendpil*>()->isVisible());
        QTRY_COMPARE(venster()->findChild<Verzendpil*>()->tekstlabel()->text(),
                     u"Mail over Emma staat "_s + waar + u'.');
        // In the window as it first opens, the page title and its school year read whole beside it.
        QCOMPARE(venster()->size(), Werkplek::beginmaat);
        for (const QString& naam : {u"titel"_s, u"ondertitel"_s}) {
            auto* regel = qobject_cast<Afkaplabel*>(
                scherm()->findChild<QWidget*>(u"werkbalk"_s)->findChild<QLabel*>(naam));
            QVERIFY(regel && !regel->text().isEmpty());
            QTRY_COMPARE(regel->getoond(), regel->text());
        }
        afdruk(*venster(), u"daglijst-titel-met-melding"_s);
        QTRY_VERIFY(daglijst() && daglijst()->rij(emma) &&
                    daglijst()->rij(emma)->findChild<Gemaildvinkje*>(u"gemaild"_s));
        auto* vink = daglijst()->rij(emma)->findChild<Gemaildvinkje*>(u"gemaild"_s);
        QVERIFY(vink->isVisible());
        QVERIFY(vink->model().wacht());
        QCOMPARE(vink->toolTip(), vink->model().tooltip());
        QVERIFY2(vink->toolTip().startsWith(u"Klaargezet op 14 oktober "_s), qPrintable(vink->toolTip()));
        QVERIFY2(vink->toolTip().contains(u" — wacht "_s + waar), qPrintable(vink->toolTip()));
        QVERIFY(!vink->toolTip().contains(u"Gemaild"_s));
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // A picture at the size of the screen the program is looked at on, then back.
            const QSize was = venster()->size();
            venster()->resize(1440, 900);
            QTest::qWait(100);
            afdruk(*venster(), u"daglijst-mail-in-het-postvak"_s);
            venster()->resize(was);
            QTest::qWait(50);
        }
        // The pill steps aside after a while; the mail still waits, and the mark with it.
        QTRY_VERIFY_WITH_TIMEOUT(administratie().mailverzendingen().isEmpty(), 10000);
        QVERIFY(les(lesId(emma, dag))->mails.last().klaargezet);
    }

    // All lessons, one after the other; the lessons table; the lessons not written; the arrows of a
    // pupil's and of a group's sheet from those lists; a pupil's lessons.
    void lessenoverzicht() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        QVERIFY(naar(Zijbalkkeuze::alleLessen));
        QTRY_VERIFY(zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s));
        auto* overzicht = zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s);
        for (const QDate d : {dag, dag.addDays(-7)}) {
            QTRY_VERIFY(overzicht->rij(lesId(emma, d)));
            overzicht->rol()->ensureWidgetVisible(overzicht->rij(lesId(emma, d)));
            QVERIFY(klik(overzicht->rij(lesId(emma, d))));
            QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, d));
        }
        // A sheet's arrow outside the day view opens the day view on the lesson it steps to.
        QVERIFY(
            klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->kop()->volgendeknop() : nullptr; }));
        QTRY_VERIFY(daglijst() && lesblad() && lesblad()->staat().les().id == lesId(emma, dag));

        QVERIFY(naar(Zijbalkkeuze::lessentabel));
        QTRY_VERIFY(zichtbaar<Lessentabel>(u"lessentabel"_s));
        auto* tabel = zichtbaar<Lessentabel>(u"lessentabel"_s);
        QTRY_VERIFY(tabel->tabel()->model()->rowCount() >= 4);

        QVERIFY(naar(Zijbalkkeuze::lesNietIngevuld));
        QTRY_VERIFY(zichtbaar<Ontbrekendelessen>(u"ontbrekendelessen"_s));
        auto* ontbrekend = zichtbaar<Ontbrekendelessen>(u"ontbrekendelessen"_s);
        const QString noor = inschrijving(u"Noor"_s, u"Gitaar"_s);
        QTRY_VERIFY(ontbrekend->rij(lesId(noor, dag.addDays(-7))));
        QVERIFY(!ontbrekend->rij(lesId(emma, dag)));
        ontbrekend->rol()->ensureWidgetVisible(ontbrekend->rij(lesId(noor, dag.addDays(-7))));
        QVERIFY(klik(ontbrekend->rij(lesId(noor, dag.addDays(-7)))));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(noor, dag.addDays(-7)));
        QVERIFY(!daglijst());
        QTRY_VERIFY(lesblad()->kop()->volgendeknop()->isEnabled());
        toets(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
        QTRY_VERIFY(daglijst() && lesblad() && lesblad()->staat().les().id == lesId(noor, dag));

        // A group lesson's arrows too: from all lessons back to last week's, from the lessons not filled
        // in on to this week's, each time in the day view of that lesson's day.
        const QString groep = Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s));
        const auto groepsblad = []() -> Groepslesblad* {
            return scherm() ? qobject_cast<Groepslesblad*>(scherm()->detail()) : nullptr;
        };
        const auto groepsles = [groepsblad] {
            return groepsblad() ? groepsblad()->staat().les().id : QString();
        };
        QVERIFY(naar(Zijbalkkeuze::alleLessen));
        QTRY_VERIFY(zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s));
        overzicht = zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s);
        QTRY_VERIFY(overzicht->rij(lesId(groep, dag)));
        overzicht->rol()->ensureWidgetVisible(overzicht->rij(lesId(groep, dag)));
        QVERIFY(klik(overzicht->rij(lesId(groep, dag))));
        QTRY_COMPARE(groepsles(), lesId(groep, dag));
        QVERIFY(!daglijst());
        QVERIFY(klikZodra([groepsblad]() -> QWidget* {
            return groepsblad() ? groepsblad()->kop()->vorigeknop() : nullptr;
        }));
        QTRY_VERIFY(daglijst());
        QCOMPARE(daglijst()->model().datum().date(), dag.addDays(-7));
        QTRY_COMPARE(groepsles(), lesId(groep, dag.addDays(-7)));

        QVERIFY(naar(Zijbalkkeuze::lesNietIngevuld));
        QTRY_VERIFY(zichtbaar<Ontbrekendelessen>(u"ontbrekendelessen"_s));
        ontbrekend = zichtbaar<Ontbrekendelessen>(u"ontbrekendelessen"_s);
        QTRY_VERIFY(ontbrekend->rij(lesId(groep, dag.addDays(-7))));
        ontbrekend->rol()->ensureWidgetVisible(ontbrekend->rij(lesId(groep, dag.addDays(-7))));
        QVERIFY(klik(ontbrekend->rij(lesId(groep, dag.addDays(-7)))));
        QTRY_COMPARE(groepsles(), lesId(groep, dag.addDays(-7)));
        QVERIFY(!daglijst());
        QVERIFY(klikZodra([groepsblad]() -> QWidget* {
            return groepsblad() ? groepsblad()->kop()->volgendeknop() : nullptr;
        }));
        QTRY_VERIFY(daglijst());
        QCOMPARE(daglijst()->model().datum().date(), dag);
        QTRY_COMPARE(groepsles(), lesId(groep, dag));

        // Emma's own lessons, from her lesson sheet.
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        QVERIFY(klikZodra([] {
            return lesblad() ? lesblad()->kop()->findChild<QAbstractButton*>(u"alleLessen"_s) : nullptr;
        }));
        QTRY_VERIFY(zichtbaar<Lessenlijst>(u"lessenlijst"_s));
        auto* lijst = zichtbaar<Lessenlijst>(u"lessenlijst"_s);
        QTRY_VERIFY(lijst->findChild<QWidget*>(u"les:"_s + lesId(emma, dag)));
        QVERIFY(lijst->findChild<QWidget*>(u"les:"_s + lesId(emma, dag.addDays(-7))));
    }

    // The summary of the selected lesson's pupil, from the toolbar of all lessons.
    void lessamenvatting() {
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QString lesVanEmma = lesId(emma, QDate(2026, 10, 14));
        QVERIFY(naar(Zijbalkkeuze::alleLessen));
        QTRY_VERIFY(zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s));
        auto* overzicht = zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s);
        QTRY_VERIFY(overzicht->rij(lesVanEmma));
        overzicht->rol()->ensureWidgetVisible(overzicht->rij(lesVanEmma));
        QVERIFY(klik(overzicht->rij(lesVanEmma)));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesVanEmma);
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Samenvatting…"_s); }));
        QTRY_VERIFY(blad<Lessamenvattingblad>());
        QPointer<Lessamenvattingblad> samenvatting = blad<Lessamenvattingblad>();
        QVERIFY(QTest::qWaitForWindowExposed(samenvatting));
        QCOMPARE(samenvatting->model().gekozen(), administratie().inschrijvingMetId(emma)->leerlingId);
        QTRY_VERIFY(samenvatting->model().samenvatting());
        QVERIFY(samenvatting->model().samenvatting()->lessen >= 1);
        QVERIFY(samenvatting->exporteerknop()->isEnabled());
        // Another pupil found by typing in the chooser, taken with Enter.
        QTest::mouseClick(samenvatting->leerling()->knop(), Qt::LeftButton);
        QPointer<Zoekkeuzelijst> kiezer = samenvatting->leerling()->menu()->zoeklijst();
        QVERIFY(kiezer && kiezer->isVisible());
        QTest::keyClicks(kiezer->zoekpil()->veld(), u"noor"_s);
        QCOMPARE(kiezer->namen().size(), 1);
        QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_Down);
        QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_Return);
        QTRY_VERIFY(!kiezer);
        QCOMPARE(samenvatting->model().gekozen(),
                 administratie().inschrijvingMetId(inschrijving(u"Noor"_s, u"Gitaar"_s))->leerlingId);
        QVERIFY(samenvatting->isVisible());
        QTest::keyClick(samenvatting, Qt::Key_Escape);
        QTRY_VERIFY(!samenvatting);
    }

    // The two CSV sheets, from the toolbar of all lessons and from the menu's Ctrl+Shift+E, also with the
    // window at its least size: the count from the store, then "Annuleer" writes nothing.
    void exporteren() {
        const QSize gewoon = venster()->size();
        qint64 ingevuld = 0;
        for (const Les& les : administratie().lessen())
            if (les.heeftInhoud() && les.schooljaar == administratie().schooljaar())
                ++ingevuld;
        QVERIFY(ingevuld >= 2);
        // The whole screen, to see the sheet where it lies over the window.
        const auto schermbeeld = [](QWidget& w, const QString& naam) {
            if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
                w.screen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam +
                                               u".png"_s);
        };
        // Every button of the sheet whole inside it (where the sheet lies on a small screen, the
        // navigation matrix checks).
        const auto heel = [](QDialog* blad) {
            for (QAbstractButton* knop : blad->findChildren<QAbstractButton*>())
                if (knop->isVisible() &&
                    !blad->rect().contains(QRect(knop->mapTo(blad, QPoint()), knop->size())))
                    return false;
            return true;
        };
        for (const bool klein : {false, true}) {
            if (klein) {
                venster()->resize(1, 1);
                QTRY_VERIFY(venster()->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
            }
            const QString maat = klein ? u"-kleinste"_s : QString();
            QVERIFY(naar(Zijbalkkeuze::alleLessen));
            QTRY_VERIFY(zichtbaar<Lessenoverzicht>(u"lessenoverzicht"_s));
            QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Exporteren…"_s); }));
            QTRY_VERIFY(blad<Lessenexportblad>());
            QPointer<Lessenexportblad> lessen = blad<Lessenexportblad>();
            QVERIFY(QTest::qWaitForWindowExposed(lessen));
            QTRY_COMPARE(lessen->telzin()->text(), QString::number(ingevuld) + u" lessen gaan mee."_s);
            QVERIFY(lessen->exporteerknop()->isEnabled());
            QVERIFY(heel(lessen));
            afdruk(*lessen, u"lesdag-lessenexport"_s + maat);
            schermbeeld(*lessen, u"lesdag-lessenexport-scherm"_s + maat);
            QVERIFY(klik(metTekst<QAbstractButton>(lessen, u"Annuleer"_s)));
            QTRY_VERIFY(!lessen);

            toets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
            QTRY_VERIFY(blad<Leerlingenexport>());
            QPointer<Leerlingenexport> leerlingen = blad<Leerlingenexport>();
            QVERIFY(QTest::qWaitForWindowExposed(leerlingen));
            QTRY_COMPARE(leerlingen->telzin()->text(), u"5 leerlingen gaan mee."_s);
            QVERIFY(leerlingen->exporteerknop()->isEnabled());
            QVERIFY(heel(leerlingen));
            afdruk(*leerlingen, u"lesdag-leerlingenexport"_s + maat);
            schermbeeld(*leerlingen, u"lesdag-leerlingenexport-scherm"_s + maat);
            QVERIFY(klik(metTekst<QAbstractButton>(leerlingen, u"Annuleer"_s)));
            QTRY_VERIFY(!leerlingen);
        }
        venster()->resize(gewoon);
        QTRY_COMPARE(venster()->size(), gewoon);
    }

    // The pupils table: a search, a subject filter, a sort, and two pupils edited at once.
    void leerlingentabel() {
        QVERIFY(naar(Zijbalkkeuze::leerlingentabel));
        QTRY_VERIFY(zichtbaar<Leerlingentabel>(u"leerlingentabel"_s));
        auto* tabel = zichtbaar<Leerlingentabel>(u"leerlingentabel"_s);
        QAbstractItemModel* rijen = tabel->tabel()->model();
        QTRY_COMPARE(rijen->rowCount(), 5);

        QLineEdit* zoek = tabel->filters()->zoekpil()->veld();
        QTest::mouseClick(zoek, Qt::LeftButton);
        typ(zoek, u"noor"_s);
        QTRY_COMPARE(rijen->rowCount(), 1);
        QTest::keyClick(zoek, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(zoek, Qt::Key_Backspace);
        QTRY_COMPARE(rijen->rowCount(), 5);

        QVERIFY(klik(tabel->filters()->vakpil()));
        QTRY_VERIFY(tabel->filters()->vakpil()->findChild<QMenu*>());
        // The subject pill's menu, as a click on its entry chooses.
        bool piano = false;
        for (QAction* a : tabel->filters()->vakpil()->findChild<QMenu*>()->actions())
            if (!piano && a->text() == u"Piano"_s) {
                a->trigger();
                piano = true;
            }
        QVERIFY(piano);
        QTRY_COMPARE(rijen->rowCount(), 3);

        // A click on the name column's header sorts by name, a second one the other way.
        QHeaderView* kop = tabel->tabel()->horizontalHeader();
        const int naam = Leerlingentabelrijen::nummer(LeerlingentabelModel::Kolom::naam);
        const QPoint plek(kop->sectionViewportPosition(naam) + kop->sectionSize(naam) / 2, kop->height() / 2);
        const auto namen = [&] {
            QStringList uit;
            for (int r = 0; r < rijen->rowCount(); ++r)
                uit << tabel->rijen().id(rijen->index(r, 0));
            return uit;
        };
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, plek);
        const QStringList eerst = namen();
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, plek);
        QStringList omgekeerd = namen();
        std::reverse(omgekeerd.begin(), omgekeerd.end());
        QCOMPARE(omgekeerd, eerst);

        // Emma and Lars, chosen with a click and a Ctrl-click, go to 2.2 together.
        const auto midden = [&](const QString& wie) {
            const int r = tabel->rijen().rijVan(m_leerlingen.value(wie));
            return tabel->tabel()->visualRect(rijen->index(r, naam)).center();
        };
        QTest::mouseClick(tabel->tabel()->viewport(), Qt::LeftButton, {}, midden(u"Emma"_s));
        QTest::mouseClick(tabel->tabel()->viewport(), Qt::LeftButton, Qt::ControlModifier, midden(u"Lars"_s));
        QTRY_COMPARE(tabel->model().selectie(),
                     (QSet<QString>{m_leerlingen.value(u"Emma"_s), m_leerlingen.value(u"Lars"_s)}));
        QVERIFY(klik(tabel->selectiebalk()->bewerkknop()));
        QTRY_VERIFY(tabel->bulkblad() && tabel->bulkblad()->isVisible());
        Bulkbewerking* blad = tabel->bulkblad();
        QVERIFY(klik(blad->regel(Bulkbewerking::Veld::leerjaar)->vink()));
        bool gekozen = false;
        for (QAction* a :
             static_cast<Menuknop*>(blad->menu(Bulkbewerking::Veld::leerjaar))->keuzes()->actions())
            if (a->text() == u"2.2"_s) {
                a->trigger();
                gekozen = true;
            }
        QVERIFY(gekozen);
        QVERIFY(klik(blad->toepasknop()));
        QTRY_VERIFY(!tabel->bulkblad());
        for (const QString& wie : {u"Emma"_s, u"Lars"_s})
            QTRY_COMPARE(administratie().inschrijvingMetId(inschrijving(wie, u"Piano"_s))->leerjaar->tekst(),
                         u"2.2"_s);
        QCOMPARE(administratie().inschrijvingMetId(inschrijving(u"Rik"_s, u"Piano"_s))->leerjaar->tekst(),
                 u"2.1"_s);
    }

    // When Emma and Lars can come, from the pupils' menu: the Centrum hour clicked to preferred for
    // Emma and saved (she has her hour already), on to Lars, and the sheet stopped.
    void lesmomentenIngeven() {
        auto* tabel = zichtbaar<Leerlingentabel>(u"leerlingentabel"_s);
        QVERIFY(tabel);
        QMenu* menu = tabel->maakMenu(m_leerlingen.value(u"Emma"_s));
        QAction* ingeven = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == u"Lesmomenten ingeven voor 2026–2027…"_s)
                ingeven = a;
        QVERIFY(ingeven);
        ingeven->trigger();
        menu->deleteLater();
        QTRY_VERIFY(zichtbaar<Lesmomentkiezer>(u"lesmomentkiezer"_s));
        QPointer<Lesmomentkiezer> kiezer = zichtbaar<Lesmomentkiezer>(u"lesmomentkiezer"_s);
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        QTRY_COMPARE(kiezer->model().titel(), u"Wanneer kan Emma?"_s);

        // The badges are built anew after each click: take the one there now.
        const QString centrum = u"uur:"_s + m_lesuren.value(u"centrum"_s);
        for (const Lesmomentbadge::Stand stand :
             {Lesmomentbadge::Stand::kan, Lesmomentbadge::Stand::voorkeur}) {
            QVERIFY(klikZodra([&]() -> QWidget* { return kiezer->findChild<Lesmomentbadge*>(centrum); }));
            QTRY_COMPARE(kiezer->findChild<Lesmomentbadge*>(centrum)->stand(), stand);
        }
        QVERIFY(
            klikZodra([&]() -> QWidget* { return kiezer->findChild<QAbstractButton*>(u"knop:Bewaar"_s); }));
        QTRY_COMPARE(kiezer->model().statustekst(), u"Bewaard. Emma heeft al een lesuur."_s);
        const QList<Lesmomentkeuze> keuzes =
            administratie().inschrijvingMetId(inschrijving(u"Emma"_s, u"Piano"_s))->lesmomenten;
        QCOMPARE(keuzes.size(), 1);
        QVERIFY(keuzes.first().voorkeur);

        QVERIFY(klikZodra(
            [&]() -> QWidget* { return kiezer->findChild<QAbstractButton*>(u"knop:Volgende leerling"_s); }));
        QTRY_COMPARE(kiezer->model().titel(), u"Wanneer kan Lars?"_s);
        QVERIFY(klikZodra([&]() -> QWidget* { return kiezer->findChild<QAbstractButton*>(u"knop:Stop"_s); }));
        QTRY_VERIFY(!kiezer || !kiezer->isVisible());
        QVERIFY(
            administratie().inschrijvingMetId(inschrijving(u"Lars"_s, u"Piano"_s))->lesmomenten.isEmpty());
    }

    // The request for Lars's lesson moments from his menu in the table: the sheet is limited to the chosen,
    // offers this year's hours, and closing it leaves the store on this year with nothing asked.
    void lesmomentenOpvragen() {
        auto* tabel = zichtbaar<Leerlingentabel>(u"leerlingentabel"_s);
        QVERIFY(tabel);
        QMenu* menu = tabel->maakMenu(m_leerlingen.value(u"Lars"_s));
        QAction* opvragen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == u"Lesmomenten opvragen voor 2026–2027…"_s)
                opvragen = a;
        QVERIFY(opvragen);
        opvragen->trigger();
        menu->deleteLater();
        QTRY_VERIFY(zichtbaar<Lesmomentvraagblad>(u"lesmomentvraagblad"_s));
        QPointer<Lesmomentvraagblad> vraagblad = zichtbaar<Lesmomentvraagblad>(u"lesmomentvraagblad"_s);
        QVERIFY(QTest::qWaitForWindowExposed(vraagblad));
        const LesmomentvraagbladModel& model = vraagblad->model();
        QVERIFY(model.alleen() && model.alleen()->contains(m_leerlingen.value(u"Lars"_s)));
        QTRY_VERIFY(vraagblad->naarlijst()->isVisible() &&
                    vraagblad->naarlijst()->rijen()->plaatsVan(m_leerlingen.value(u"Lars"_s)) >= 0);
        QVERIFY(zichtbaar(u"toonIedereen"_s));
        QVERIFY(!model.aanbodblokken().isEmpty());
        QVERIFY(!model.datumfout());
        QVERIFY(klikZodra([] { return zichtbaar(u"sluit"_s); }));
        QTRY_VERIFY(!vraagblad || !vraagblad->isVisible());
        QCOMPARE(administratie().schooljaar(), Schooljaar{2026});
        QVERIFY(administratie().mailverzendingen().isEmpty());
    }

    // Lesson moments: a one-off lesson for Noor this afternoon; another at the time she already teaches
    // in Centrum is refused with its reason.
    void lesmomenten() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_3));
        QTRY_VERIFY(zichtbaar(u"lesmomentenlijst"_s));
        for (const QString& id : std::as_const(m_lesuren))
            QTRY_VERIFY2(zichtbaar(u"rij:"_s + id), qPrintable(id));

        toets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        QTRY_VERIFY(blad<NieuweLosseLes>());
        NieuweLosseLes* b = blad<NieuweLosseLes>();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(b->datum()->veld()->editor()->date(), QDate(2026, 10, 14));
        QVERIFY(kies(b->vestiging(), u"Centrum"_s));
        // Noor's row ticked as the teacher clicks it.
        const auto klikLeerling = [&b](const QString& naam) {
            Keuzerijlijst* lijst = b->lijst();
            for (const Keuzerij& rij : lijst->rijen()->rijen())
                if (rij.naam.startsWith(naam) && lijst->isVisible()) {
                    lijst->scrollTo(lijst->rijen()->index(lijst->rijen()->plaatsVan(rij.id)));
                    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                                      lijst->deelvak(rij.id, 0).center());
                    return true;
                }
            return false;
        };
        QVERIFY(klikLeerling(u"Noor"_s));
        QTest::mouseClick(b->begin()->plaatshouder(), Qt::LeftButton);
        typ(QApplication::focusWidget(), u"13:30"_s);
        QCOMPARE(b->begin()->veld()->editor()->time(), QTime(13, 30));
        const QSet<QString> voor = lesuurIds();
        QVERIFY(klik(b->maakknop()));
        QTRY_VERIFY(!blad<NieuweLosseLes>());
        const QSet<QString> nieuw = lesuurIds() - voor;
        QCOMPARE(nieuw.size(), 1);
        m_lesuren.insert(u"los"_s, *nieuw.begin());
        const Lesuur los = *administratie().lesuurMetId(*nieuw.begin());
        QVERIFY(los.isEenmalig());
        QCOMPARE(los.beginMinuut, 13 * 60 + 30);
        QCOMPARE(los.deelnemers, QStringList{inschrijving(u"Noor"_s, u"Gitaar"_s)});
        // The window shows the day of the new lesson, with it among the day's hours.
        QTRY_COMPARE(scherm()->keuze(), std::optional(Zijbalkkeuze::vandaag));
        QTRY_VERIFY(daglijst());
        QCOMPARE(daglijst()->model().datum().date(), QDate(2026, 10, 14));
        QTRY_COMPARE(daglijst()->secties().size(), 4);

        // At 16:00 in Centrum she already teaches: refused, and the sheet says why.
        toets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        QTRY_VERIFY(blad<NieuweLosseLes>());
        b = blad<NieuweLosseLes>();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QVERIFY(kies(b->vestiging(), u"Centrum"_s));
        QTRY_VERIFY(klikLeerling(u"Rik"_s));
        QTest::mouseClick(b->begin()->plaatshouder(), Qt::LeftButton);
        typ(QApplication::focusWidget(), u"16:00"_s);
        const qsizetype aantal = administratie().lesuren().size();
        QVERIFY(klik(b->maakknop()));
        QVERIFY(b->isVisible());
        QTRY_VERIFY(b->botsing()->isVisible());
        QVERIFY2(b->botsing()->text().contains(u"16:00"_s), qPrintable(b->botsing()->text()));
        QCOMPARE(administratie().lesuren().size(), aantal);
        QVERIFY(klik(b->annuleerknop()));
        QTRY_VERIFY(!blad<NieuweLosseLes>());
        QCOMPARE(administratie().lesuren().size(), aantal);
    }

    // The planner "Voorlopig lesrooster" from the lesson moments' toolbar: Emma's mark shown on her row
    // and clicked back to "can", the Zuid hour dropped on Lars; closing leaves the store on this year.
    void voorlopigLesrooster() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_3));
        QTRY_VERIFY(zichtbaar(u"lesmomentenlijst"_s));
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Voorlopig lesrooster"_s); }));
        QTRY_VERIFY(blad<Toewijzing>());
        QPointer<Toewijzing> planner = blad<Toewijzing>();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QCOMPARE(planner->windowTitle(), u"Voorlopig lesrooster 2026\u20132027"_s);

        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QString lars = inschrijving(u"Lars"_s, u"Piano"_s);
        QTRY_VERIFY(planner->rij(emma) && planner->rij(lars));
        QVERIFY(klikZodra([&]() -> QWidget* {
            Leerlingmomentrij* rij = planner->rij(emma);
            return rij ? rij->badges()->findChild<Lesmomentbadge*>() : nullptr;
        }));
        QTRY_VERIFY(!administratie().inschrijvingMetId(emma)->lesmomenten.first().voorkeur);

        // A drag between widgets Qt Test cannot make: the row takes what a palette badge carries.
        QVERIFY(planner->rij(lars)->neem({u"lesuren:"_s + m_lesuren.value(u"zuid"_s)}));
        QTRY_COMPARE(administratie().inschrijvingMetId(lars)->lesmomenten.size(), 1);
        QCOMPARE(administratie().inschrijvingMetId(lars)->lesmomenten.first().lesuurId,
                 m_lesuren.value(u"zuid"_s));

        // "Verdelen": both have an hour already, so only with the option does the run divide them.
        QVERIFY(klikZodra([&] { return planner->findChild<QWidget*>(u"stap:voorstel"_s); }));
        QTRY_VERIFY(planner->voorstel()->isVisible());
        Voorstelstap* stap = planner->voorstel();
        QCOMPARE(stap->verdeelknop()->text(), u"Maak voorstel"_s);
        const QString centrum = m_lesuren.value(u"centrum"_s);
        const QString zuid = m_lesuren.value(u"zuid"_s);
        QTRY_VERIFY(stap->kaart(centrum) && stap->kaart(zuid));
        QVERIFY(stap->kaart(zuid)->plaats()->text().endsWith(u" - <b>Zuid</b>"_s));
        QCOMPARE(stap->kaart(zuid)->plaats()->textFormat(), Qt::PlainText);
        QVERIFY(klik(stap->herschik()));
        QVERIFY(klik(stap->verdeelknop()));
        QTRY_COMPARE(stap->verdeelknop()->text(), u"Werk voorstel bij"_s);
        QCOMPARE(administratie().inschrijvingMetId(emma)->voorstel, (Lesuurvoorstel{centrum, false}));
        QCOMPARE(administratie().inschrijvingMetId(lars)->voorstel, (Lesuurvoorstel{zuid, false}));

        // Emma's row dragged onto the Zuid card: she stands there pinned, with the lock.
        QTRY_VERIFY(stap->kaart(centrum)->regel(emma));
        const QStringList emmaSleept = sleeplading(stap->kaart(centrum)->regel(emma)->sleepvlak());
        QCOMPARE(emmaSleept, QStringList{u"inschrijving:"_s + emma});
        QVERIFY(stap->kaart(zuid)->neem(emmaSleept));
        QCOMPARE(administratie().inschrijvingMetId(emma)->voorstel, (Lesuurvoorstel{zuid, true}));
        QTRY_VERIFY(stap->kaart(zuid)->regel(emma) && stap->kaart(zuid)->regel(emma)->slot());
        QVERIFY(!stap->kaart(centrum)->regel(emma));

        QTest::keyClick(planner, Qt::Key_Escape);
        QTRY_VERIFY(!blad<Toewijzing>());
        QCOMPARE(administratie().schooljaar(), Schooljaar{2026});
    }

    // The timetable mail from the planner: one academy, so no picker, and its pupils with their hours.
    void lesroosterMailen() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_3));
        QTRY_VERIFY(zichtbaar(u"lesmomentenlijst"_s));
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Voorlopig lesrooster"_s); }));
        QTRY_VERIFY(blad<Toewijzing>());
        QPointer<Toewijzing> planner = blad<Toewijzing>();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QVERIFY(klikZodra([&] { return metTekst<QAbstractButton>(planner, u"Lesrooster mailen…"_s); }));
        QTRY_VERIFY(planner->findChild<Roostermailblad*>());
        QPointer<Roostermailblad> rooster = planner->findChild<Roostermailblad*>();
        QVERIFY(QTest::qWaitForWindowExposed(rooster));
        QCOMPARE(rooster->model().academieId(), m_academieId);
        QVERIFY(!rooster->findChild<QWidget*>(u"academiesectie"_s)->isVisible());
        QTRY_VERIFY(rooster->findChild<QLabel*>(u"telregel"_s));
        QVERIFY(rooster->model().mail().tekst().contains(u"Emma"_s));
        // Without a cloud account its button and lines say the mail goes to the outbox.
        QCOMPARE(rooster->findChild<QAbstractButton*>(u"verstuur"_s)->text(), u"Zet in het postvak"_s);
        QCOMPARE(beloften(rooster), QStringList());
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            QTest::qWait(100);
            afdrukMetBlad(*venster(), *rooster, u"zonder-cloud-lesrooster-mailen"_s);
        }
        QTest::keyClick(rooster, Qt::Key_Escape);
        QTRY_VERIFY(!rooster);
        QTest::keyClick(planner, Qt::Key_Escape);
        QTRY_VERIFY(!blad<Toewijzing>());
    }

    // A reminder above the day's lessons leads to the activities; from there the activities go to the
    // families by mail, which without a cloud account waits in the outbox and says so.
    void activiteitenMailen() {
        const Leerling zoals = *administratie().leerlingMetId(m_leerlingen.value(u"Emma"_s));
        Leerling emma = zoals;
        Contactgegeven mama;
        mama.id = u"mama-emma"_s;
        mama.soort = Contactgegeven::Soort::email;
        mama.waarde = u"mama.emma@voorbeeld.be"_s;
        emma.contact.append(mama);
        administratie().bewaarLeerling(emma);
        Activiteit opendeur;
        opendeur.id = u"opendeur"_s;
        opendeur.titel = u"Opendeurdag"_s;
        opendeur.datum = belgischeKalender().tijdstip(QDate(2026, 10, 17), QTime(10, 0));
        opendeur.schooljaar = Schooljaar{2026};
        opendeur.plaats = u"Aula"_s;
        opendeur.herinnerOp = belgischeKalender().beginVanDag(QDate(2026, 10, 14));
        administratie().bewaarActiviteit(opendeur);

        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst() && daglijst()->herinneringen()->isVisible());
        QWidget* kaart = daglijst()->herinneringen()->findChild<QWidget*>(u"herinnering-opendeur"_s);
        QVERIFY(kaart);
        // The hour in the computer's own zone.
        const QString regel = kaart->findChild<QLabel*>(u"regel"_s)->text();
        QVERIFY2(regel.startsWith(u"Over 3 dagen · "_s) && regel.endsWith(u" · Aula"_s), qPrintable(regel));
        // Above the lessons, under the day picker.
        QVERIFY(daglijst()->herinneringen()->geometry().bottom() <=
                daglijst()->findChild<QWidget*>(u"uren"_s)->geometry().top());
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            const QSize was = venster()->size();
            venster()->resize(1440, 900);
            QTest::qWait(100);
            afdruk(*venster(), u"daglijst-herinnering"_s);
            venster()->resize(was);
            QTest::qWait(50);
        }
        QVERIFY(klik(kaart->findChild<QAbstractButton*>(u"volg"_s)));
        QTRY_COMPARE(scherm()->keuze(), std::optional(Zijbalkkeuze::activiteiten));
        const QList<Activiteit> activiteiten = administratie().activiteiten();
        QVERIFY(std::any_of(activiteiten.begin(), activiteiten.end(),
                            [](const Activiteit& a) { return a.id == u"opendeur"_s && a.herinneringWeg; }));

        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Mailen…"_s); }));
        QTRY_VERIFY(blad<Activiteitenmailblad>());
        QPointer<Activiteitenmailblad> mail = blad<Activiteitenmailblad>();
        QVERIFY(QTest::qWaitForWindowExposed(mail));
        // Nothing reaches the family from here: the line says where the mail goes.
        QTRY_COMPARE(mail->findChild<QLabel*>(u"telregel"_s)->text(), u"Naar het postvak: 1 gezin."_s);
        QCOMPARE(mail->findChild<Bladknop*>(u"verstuur"_s)->text(), u"Zet in het postvak"_s);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            QTest::qWait(100);
            afdruk(*venster(), u"activiteiten-mailen-venster"_s);
            afdruk(*mail, u"activiteiten-mailen"_s);
        }
        QVERIFY(klik(mail->findChild<Bladknop*>(u"verstuur"_s)));
        QTRY_VERIFY(!mail);
        QTRY_VERIFY(venster()->findChild<Verzendpil*>() && venster()->findChild<Verzendpil*>()->isVisible());
        QTRY_COMPARE(venster()->findChild<Verzendpil*>()->tekstlabel()->text(),
                     u"Activiteitenmail staat in het postvak: versturen kan pas met een cloudaccount."_s);
        QTRY_VERIFY(!administratie().mailverzendingen().isEmpty() &&
                    administratie().mailverzendingen().last()->afloop() ==
                        Mailverzending::Afloop::klaargezet(administratie().wachtreden()));
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            afdruk(*venster(), u"activiteiten-mailen-postvak"_s);
        QTRY_VERIFY_WITH_TIMEOUT(administratie().mailverzendingen().isEmpty(), 10000);
        // The day goes on as before.
        administratie().bewaarLeerling(zoals);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
    }

    // A day off for the Zuid hour, reported from the toolbar; Emma's Centrum lesson moved to Thursday
    // from her row in the day list.
    void leswijzigingen() {
        const QDate dag(2026, 10, 14);
        const Kalender brussel = belgischeKalender();
        const auto moment = [&](const QString& sleutel, QDate d) {
            return Lesmoment{m_lesuren.value(sleutel), brussel.beginVanDag(d), std::nullopt};
        };
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(klikZodra([] { return zichtbaar<Leswijzigingknop>(u"leswijzigingknop"_s); }));
        auto* knop = zichtbaar<Leswijzigingknop>(u"leswijzigingknop"_s);
        QTRY_VERIFY(knop->isOpen());
        knop->menu()->actions().first()->trigger();
        QTRY_VERIFY(blad<Afwezigheidsblad>());
        Afwezigheidsblad* afwezig = blad<Afwezigheidsblad>();
        QVERIFY(QTest::qWaitForWindowExposed(afwezig));
        QCOMPARE(afwezig->model().van(), dag);
        QTRY_COMPARE(afwezig->model().gekozen().size(), 4);
        QVERIFY(kies(afwezig->findChild<Kiesveld*>(u"reden"_s), u"Verlofdag"_s));
        for (const QString& sleutel : {u"centrum"_s, u"groep"_s, u"los"_s}) {
            QVERIFY(klikZodra([&]() -> QWidget* {
                QCheckBox* vink = afwezig->vinkje(moment(sleutel, dag));
                if (vink && vink->isChecked())
                    afwezig->schuif()->ensureWidgetVisible(vink);
                return vink && vink->isChecked() ? vink : nullptr;
            }));
        }
        QTRY_COMPARE(afwezig->model().gekozen(), QSet<QString>{moment(u"zuid"_s, dag).id()});
        QVERIFY(klik(afwezig->bewaarknop()));
        QTRY_VERIFY(!blad<Afwezigheidsblad>());
        QCOMPARE(administratie().afgelastingVan(moment(u"zuid"_s, dag))->reden,
                 Les::Afgelasting::Reden::verlofdag);
        QCOMPARE(administratie().afgelastingVan(moment(u"centrum"_s, dag)), std::nullopt);

        // Emma's row: "Deze les verplaatsen…" to Thursday at the same hour.
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        QTRY_VERIFY(daglijst() && daglijst()->rij(emma));
        QWidget* rij = daglijst()->rij(emma);
        daglijst()->rolvlak()->ensureWidgetVisible(rij);
        QVERIFY(kiesUitDaglijstmenu(rij, u"Deze les verplaatsen…"_s));
        QTRY_VERIFY(zichtbaar<Verplaatsblad>(u"verplaatsblad"_s));
        auto* b = zichtbaar<Verplaatsblad>(u"verplaatsblad"_s);
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QVERIFY(!b->verplaatsknop()->isEnabled()); // no day yet
        auto* datum = b->findChild<Optioneeldatumveld*>(u"dag"_s);
        QTest::mouseClick(datum->plaatshouder(), Qt::LeftButton);
        typ(QApplication::focusWidget(), u"15"_s);
        QTRY_COMPARE(b->model().datum(), std::optional(QDate(2026, 10, 15)));
        const QSet<QString> voor = lesuurIds();
        QVERIFY(klikZodra([b] { return b->verplaatsknop(); }));
        QTRY_VERIFY(!zichtbaar<Verplaatsblad>(u"verplaatsblad"_s));
        const QSet<QString> nieuw = lesuurIds() - voor;
        QCOMPARE(nieuw.size(), 1);
        const Lesuur inhaal = *administratie().lesuurMetId(*nieuw.begin());
        QCOMPARE(brussel.dag(*inhaal.eenmaligOp), QDate(2026, 10, 15));
        QCOMPARE(inhaal.beginMinuut, 16 * 60);
        QCOMPARE(inhaal.deelnemers, QStringList{emma});
        const std::optional<Les::Afgelasting> weg =
            administratie().afgelastingOpDatum(emma, brussel.beginVanDag(dag));
        QVERIFY(weg && weg->naarLesuurId == inhaal.id);
    }

    // The lesson-changes screen lists both changes; the Zuid hour is taken back from it. Then next
    // Wednesday as a whole moves to Thursday from the day list, and the screen lists that day too.
    void leswijzigingenscherm() {
        const QDate dag(2026, 10, 14);
        const Kalender brussel = belgischeKalender();
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const Lesmoment zuid{m_lesuren.value(u"zuid"_s), brussel.beginVanDag(dag), std::nullopt};
        QVERIFY(naar(Zijbalkkeuze::leswijzigingen));
        QTRY_VERIFY(zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s));
        auto* wijzigingen = zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s);
        // Only the day off and Emma's move: Lars's illness is no change to list. Noor has a second
        // lesson today, the one-off at 13:30, and a pupil has one lesson record a day: her day off may
        // be listed under either hour, so the day off is read by pupil.
        const QString noor = inschrijving(u"Noor"_s, u"Gitaar"_s);
        const QString maximiliaan = inschrijving(u"Maximiliaan"_s, u"Gitaar"_s);
        QStringList verlofregels;
        QStringList afwezig;
        QString emmaregel;
        QTRY_VERIFY(!wijzigingen->model().regels().isEmpty());
        for (const Leswijzigingregel& r : wijzigingen->model().regels()) {
            QCOMPARE(brussel.dag(r.moment.datum), dag);
            if (r.afgelasting.reden == Les::Afgelasting::Reden::verlofdag) {
                verlofregels << r.id();
                afwezig << r.sleutels;
            } else if (r.moment.lesuurId == m_lesuren.value(u"centrum"_s) &&
                       r.sleutels == QStringList{emma} && r.afgelasting.naarLesuurId) {
                emmaregel = r.id();
            } else {
                QFAIL(qPrintable(u"onverwacht: "_s + r.id()));
            }
        }
        afwezig.sort();
        QStringList verwacht{noor, maximiliaan};
        verwacht.sort();
        QCOMPARE(afwezig, verwacht);
        QVERIFY(!emmaregel.isEmpty());
        const auto status = [wijzigingen](const QString& regel) {
            QWidget* kaart = wijzigingen->findChild<QWidget*>(u"regel:"_s + regel);
            auto* label = kaart ? kaart->findChild<QLabel*>(u"status"_s) : nullptr;
            return label && label->isVisible() ? label->text() : QString();
        };
        for (const QString& regel : std::as_const(verlofregels))
            QTRY_COMPARE(status(regel), u"Gaat niet door · Verlofdag"_s);
        QCOMPARE(status(emmaregel), u"Verplaatst naar donderdag 15 oktober, 16:00"_s);

        // "Gaat toch door" on each line of the day off; nobody of the hour has an address, so no mail
        // is offered.
        for (const QString& regel : std::as_const(verlofregels)) {
            QVERIFY(klikZodra([wijzigingen, regel]() -> QWidget* {
                Pilknop* knop = wijzigingen->herstelknop(regel);
                if (knop)
                    wijzigingen->rol()->ensureWidgetVisible(knop);
                return knop;
            }));
            QTRY_VERIFY(!wijzigingen->findChild<QWidget*>(u"regel:"_s + regel));
            QVERIFY(!wijzigingen->tochdoorvraag());
            QVERIFY(!vraagvenster());
        }
        QCOMPARE(administratie().afgelastingVan(zuid), std::nullopt);
        for (const QString& wie : {noor, maximiliaan})
            QCOMPARE(administratie().afgelastingOpDatum(wie, brussel.beginVanDag(dag)), std::nullopt);
        QVERIFY(wijzigingen->findChild<QWidget*>(u"regel:"_s + emmaregel));
        QCOMPARE(wijzigingen->model().regels().size(), 1);

        // Next Wednesday: the arrows of the day list, then "Dag verplaatsen…" on its day.
        const QDate woensdag = dag.addDays(7);
        const QDate donderdag = dag.addDays(8);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QTRY_COMPARE(daglijst()->model().datum().date(), dag);
        for (QDate d = dag; d < woensdag; d = d.addDays(1)) {
            QVERIFY(klik(daglijst()->dagkiezer()->volgendeknop()));
            QTRY_COMPARE(daglijst()->model().datum().date(), d.addDays(1));
        }
        QTRY_COMPARE(daglijst()->secties().size(), 3);
        QVERIFY(kiesUitDaglijstmenu(daglijst()->dagkiezer(), u"Dag verplaatsen…"_s));
        QTRY_VERIFY(zichtbaar<Dagverplaatsblad>(u"dagverplaatsblad"_s));
        auto* b = zichtbaar<Dagverplaatsblad>(u"dagverplaatsblad"_s);
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(b->model().van(), woensdag);
        QTRY_COMPARE(b->model().gekozen().size(), 3);
        QVERIFY(!b->verplaatsknop()->isEnabled()); // no day yet
        QTest::mouseClick(b->naarveld()->plaatshouder(), Qt::LeftButton);
        typ(QApplication::focusWidget(), u"22"_s);
        QTRY_COMPARE(b->model().naar(), std::optional(donderdag));
        QCOMPARE(b->model().beginMinuut(), std::optional<qint64>(16 * 60));
        const QSet<QString> voor = lesuurIds();
        QVERIFY(klikZodra([b] { return b->verplaatsknop(); }));
        QTRY_VERIFY(!zichtbaar<Dagverplaatsblad>(u"dagverplaatsblad"_s));

        // Each hour of the day has a one-off hour on Thursday, at its own time, with its own pupils;
        // on Wednesday each lesson is cancelled towards it.
        const QSet<QString> nieuw = lesuurIds() - voor;
        QCOMPARE(nieuw.size(), 3);
        for (const QString& sleutel : {u"centrum"_s, u"zuid"_s, u"groep"_s}) {
            const Lesuur oud = *administratie().lesuurMetId(m_lesuren.value(sleutel));
            const QList<Inschrijving> leden = administratie().inschrijvingenVanLesuur(oud.id);
            QStringList ids;
            for (const Inschrijving& i : leden)
                ids << i.id;
            std::optional<Lesuur> inhaal;
            for (const QString& id : nieuw)
                if (const std::optional<Lesuur> u = administratie().lesuurMetId(id);
                    u && u->beginMinuut == oud.beginMinuut)
                    inhaal = u;
            QVERIFY2(inhaal, qPrintable(sleutel));
            QVERIFY(inhaal->isEenmalig());
            QCOMPARE(brussel.dag(*inhaal->eenmaligOp), donderdag);
            QCOMPARE(inhaal->vak, oud.vak);
            QStringList deelnemers = inhaal->deelnemers;
            deelnemers.sort();
            ids.sort();
            QCOMPARE(deelnemers, ids);
            const QStringList afgelast = oud.vak ? QStringList{Les::groepsinschrijvingId(oud.id)} : ids;
            for (const QString& id : afgelast) {
                const std::optional<Les::Afgelasting> weg =
                    administratie().afgelastingOpDatum(id, brussel.beginVanDag(woensdag));
                QVERIFY2(weg && weg->naarLesuurId == inhaal->id, qPrintable(id));
            }
        }
        // Back to today, as the day list opens.
        QVERIFY(klik(daglijst()->dagkiezer()->vandaagknop()));
        QTRY_COMPARE(daglijst()->model().datum().date(), dag);

        // The changes screen: Emma's move today, and next Wednesday's three hours moved to Thursday.
        QVERIFY(naar(Zijbalkkeuze::leswijzigingen));
        QTRY_VERIFY(zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s));
        wijzigingen = zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s);
        QTRY_COMPARE(wijzigingen->model().datums().size(), 2);
        const QList<LeswijzigingenschermModel::Datum> datums = wijzigingen->model().datums();
        QCOMPARE(datums[0].dag, dag);
        QCOMPARE(datums[0].regels.size(), 1);
        QCOMPARE(datums[0].regels[0].regel.id(), emmaregel);
        QCOMPARE(datums[1].dag, woensdag);
        QCOMPARE(datums[1].regels.size(), 3);
        for (const LeswijzigingenschermModel::Regel& r : datums[1].regels) {
            QVERIFY2(r.status.startsWith(u"Verplaatst naar donderdag 22 oktober, "_s), qPrintable(r.status));
            QTRY_VERIFY(wijzigingen->findChild<QWidget*>(u"regel:"_s + r.regel.id()));
        }
        QVERIFY(wijzigingen->findChild<QWidget*>(u"datum:"_s + woensdag.toString(Qt::ISODate)));
    }

    // The proposal applied today: Emma to the Zuid hour, Lars dragged out of every hour. The bottom bar
    // counts him as the board does, the question says the new hours count from tomorrow, and the
    // result names him. Today's day list and every lesson change keep the hours they were made in;
    // a later Wednesday has the new ones.
    void voorstelDoorvoeren() {
        const QDate dag(2026, 10, 14);
        const Kalender brussel = belgischeKalender();
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QString lars = inschrijving(u"Lars"_s, u"Piano"_s);
        const QString centrum = m_lesuren.value(u"centrum"_s);
        const QString zuid = m_lesuren.value(u"zuid"_s);
        // Each line by its hour, day, change and pupils; the pupils of a line in any order.
        const auto regels = [&] {
            QStringList uit;
            for (const Leswijzigingregel& r :
                 administratie().leswijzigingen(brussel.beginVanDag(dag), brussel)) {
                QStringList sleutels = r.sleutels;
                sleutels.sort();
                uit << r.moment.id() + u'|' + r.afgelasting.omschrijving() + u'|' + sleutels.join(u',');
            }
            return uit;
        };
        const QStringList regelsVoor = regels();
        QCOMPARE(regelsVoor.size(), 4);

        toets(QKeySequence(Qt::CTRL | Qt::Key_3));
        QTRY_VERIFY(zichtbaar(u"lesmomentenlijst"_s));
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Voorlopig lesrooster"_s); }));
        QTRY_VERIFY(blad<Toewijzing>());
        QPointer<Toewijzing> planner = blad<Toewijzing>();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QTRY_VERIFY(planner->voorstel()->isVisible());
        Voorstelstap* stap = planner->voorstel();
        // Without the option Lars stays in his own hour; Emma keeps the place she was dragged to.
        QVERIFY(klik(stap->verdeelknop()));
        QTRY_COMPARE(planner->melding()->text(), u"Iedereen heeft een plaats."_s);
        QCOMPARE(administratie().inschrijvingMetId(emma)->voorstel, (Lesuurvoorstel{zuid, true}));
        QVERIFY(stap->nietgeplaatst()->neem({u"inschrijving:"_s + lars}));
        QCOMPARE(administratie().inschrijvingMetId(lars)->voorstel, (Lesuurvoorstel{std::nullopt, true}));
        QTRY_COMPARE(planner->melding()->text(), u"1 leerling heeft geen plaats."_s);
        QTRY_VERIFY(stap->uitslag()->text().endsWith(u" \u00B7 1 niet geplaatst"_s));

        QVERIFY(klikZodra([&] { return planner->doorvoerknop(); }));
        QTRY_VERIFY(planner->doorvoervraag());
        QMessageBox* vraag = planner->doorvoervraag();
        QVERIFY(vraag->informativeText().contains(
            u"De nieuwe lesuren gelden vanaf morgen, donderdag 15 oktober."_s));
        QAbstractButton* voerDoor = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Voer door"_s)
                voerDoor = knop;
        QVERIFY(klik(voerDoor));
        QTRY_COMPARE(planner->melding()->text(),
                     u"1 leerling kreeg een lesuur \u2014 geen lesuur meer: Lars <b>Zuid</b>."_s);
        QCOMPARE(administratie().inschrijvingMetId(emma)->lesuurIds, QStringList{zuid});
        QCOMPARE(administratie().inschrijvingMetId(lars)->lesuurIds, QStringList{});
        QTest::keyClick(planner, Qt::Key_Escape);
        QTRY_VERIFY(!blad<Toewijzing>());
        QCOMPARE(administratie().schooljaar(), Schooljaar{2026});

        // Today's day list: Emma's written lesson and Lars still in the Centrum hour, not in Zuid.
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QTRY_COMPARE(daglijst()->model().datum().date(), dag);
        const auto rijenVan = [](const QString& uur) {
            QStringList uit;
            for (const Daglijstmodel::Sectie& sectie : daglijst()->model().secties())
                if (sectie.lesuur.id == uur)
                    for (const Daglijstmodel::Rij& rij : sectie.rijen)
                        uit << rij.id;
            return uit;
        };
        QStringList inCentrum = rijenVan(centrum);
        inCentrum.sort();
        QStringList verwacht{emma, lars};
        verwacht.sort();
        QCOMPARE(inCentrum, verwacht);
        QVERIFY(!rijenVan(zuid).contains(emma));
        QTRY_VERIFY(daglijst()->rij(emma) && daglijst()->rij(lars));
        // The lesson changes: each where it was, today's move of Emma and next week's day move.
        QCOMPARE(regels(), regelsVoor);
        QVERIFY(naar(Zijbalkkeuze::leswijzigingen));
        QTRY_VERIFY(zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s));
        auto* wijzigingen = zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s);
        QTRY_COMPARE(wijzigingen->model().regels().size(), 4);
        for (const Leswijzigingregel& r : wijzigingen->model().regels())
            QTRY_VERIFY2(wijzigingen->findChild<QWidget*>(u"regel:"_s + r.id()), qPrintable(r.id()));
        // Two weeks on, the new hours.
        const QDateTime later = brussel.beginVanDag(dag.addDays(14));
        const QList<Inschrijving> inZuid = administratie().inschrijvingenVanLesuur(zuid, later);
        QVERIFY(
            std::any_of(inZuid.cbegin(), inZuid.cend(), [&](const Inschrijving& i) { return i.id == emma; }));
        QVERIFY(administratie().inschrijvingenVanLesuur(centrum, later).isEmpty());
    }

    // The library: empty at first, a work the store saves shows, a search narrows it, its star makes it a
    // favourite, and the favourites list then holds it.
    void bibliotheek() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s));
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        QAbstractItemModel* rijen = bieb->tabel()->model();
        QTRY_VERIFY(bieb->tabel()->viewport()->findChild<Placeholder*>());
        QCOMPARE(bieb->tabel()->viewport()->findChild<Placeholder*>()->tekst(),
                 u"Nog geen werken. Voeg er een toe of lees een lijst in."_s);
        for (const auto& [id, titel] :
             {std::pair{u"WERK-A"_s, u"Sonatine in G"_s}, {u"WERK-B"_s, u"Czardas"_s}}) {
            Werk werk;
            werk.id = id;
            werk.titel = titel;
            werk.graad = Werk::Graad::tweede;
            administratie().bewaarWerk(werk);
        }
        QTRY_COMPARE(rijen->rowCount(), 2);

        QLineEdit* zoek = bieb->findChild<Zoekpil*>()->veld();
        QTest::mouseClick(zoek, Qt::LeftButton);
        typ(zoek, u"czar"_s);
        QTRY_COMPARE(rijen->rowCount(), 1);
        QCOMPARE(bieb->findChild<QLabel*>(u"telling"_s)->text(), u"1 van 2"_s);

        int ster = 0;
        while (Bibliotheekkolommen::definities().at(ster).id != u"favoriet")
            ++ster;
        QTest::mouseClick(bieb->tabel()->viewport(), Qt::LeftButton, {},
                          bieb->tabel()->visualRect(rijen->index(0, ster)).center());
        QTRY_VERIFY(administratie().werkMetId(u"WERK-B"_s)->favoriet);

        QVERIFY(naar(Zijbalkkeuze::bibliotheekFavorieten));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s) != nullptr &&
                    zichtbaar<Bibliotheek>(u"bibliotheek"_s)->model().enkelFavorieten());
        QTRY_COMPARE(zichtbaar<Bibliotheek>(u"bibliotheek"_s)->tabel()->model()->rowCount(), 1);
    }

    // Over the library the round help button opens the help window on the whole manual: a question
    // unfolds the card that answers it best, and its "Toon me" brings the window to that card's place;
    // a question without an answer says so. In the week timetable the button is gone.
    void hulpVanuitDeBibliotheek() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        auto* knop = scherm()->findChild<Hulpknop*>(u"hulpknop"_s);
        QTRY_VERIFY(knop && knop->isVisible() && knop->dekking() == 1.0);
        afdruk(*venster(), u"hulpknop-bibliotheek"_s);
        const QSize gewoon = venster()->size();
        venster()->resize(1, 1);
        QTRY_VERIFY(knop->geometry().right() + 21 == scherm()->centralWidget()->width());
        afdruk(*venster(), u"hulpknop-bibliotheek-klein"_s);
        venster()->resize(gewoon);
        QTRY_VERIFY(knop->geometry().right() + 21 == scherm()->centralWidget()->width());

        QVERIFY(klik(knop));
        QTRY_VERIFY(zichtbaar<Hulpvenster>(u"hulpvenster"_s));
        auto* hulp = zichtbaar<Hulpvenster>(u"hulpvenster"_s);
        QVERIFY(QTest::qWaitForWindowActive(hulp));
        QCOMPARE(QApplication::focusWidget(), hulp->blad()->vraagveld());
        QCOMPARE(hulp->findChild<QLabel*>(u"voettekst"_s)->text(),
                 QString::number(Handleiding::alleFiches().size()) + u" onderwerpen in de handleiding"_s);
        for (const auto& blok : hulp->blad()->model()->onderwerpblokken())
            QVERIFY(hulp->findChild<QWidget*>(u"onderwerp:"_s + Hulponderwerpen::ruw(blok.onderwerp)));
        afdruk(*hulp, u"hulp-handleiding"_s);

        const auto kaart = hulpkaartNaarEenGebied(hulp->blad()->model()->zoeker(), Zijbalkkeuze::bibliotheek);
        QVERIFY(kaart);
        typ(hulp->blad()->vraagveld(), kaart->titel);
        QCOMPARE(hulp->blad()->model()->gekozen(), std::optional(kaart->id));
        afdruk(*hulp, u"hulp-handleiding-resultaat"_s);
        hulp->resize(1, 1); // as small as the window goes
        afdruk(*hulp, u"hulp-handleiding-resultaat-klein"_s);
        QVERIFY(klik(hulp->blad()->kaartrij(kaart->id)->findChild<QWidget*>(u"toonMe"_s)));
        QTRY_COMPARE(QApplication::activeWindow(), venster());
        QCOMPARE(scherm()->keuze(), Zijbalkkeuzes::uit(Hulpbestemming::naam(kaart->bestemming->soort)));

        hulp->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hulp));
        hulp->blad()->vraagveld()->selectAll();
        typ(hulp->blad()->vraagveld(), u"zzzqqq"_s);
        QVERIFY(zichtbaar(u"geenResultaat"_s));
        QTRY_VERIFY(
            !hulp->blad()->lijst()->verticalScrollBar()->isVisible()); // a short list needs no scrolling
        afdruk(*hulp, u"hulp-handleiding-niets-klein"_s);
        QPointer<Hulpvenster> weg = hulp;
        QTest::keyClick(hulp, Qt::Key_Escape);
        QTRY_VERIFY(!weg);

        toets(QKeySequence(Qt::CTRL | Qt::Key_2));
        QCOMPARE(scherm()->keuze(), Zijbalkkeuze::weekrooster);
        QTRY_VERIFY(!knop->isVisible());
    }

    // Both works chosen in the library: the bar counts them, makes them private, and asks before
    // deleting them; a double click opens one in the editor.
    void bibliotheekSelectie() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s) &&
                    !zichtbaar<Bibliotheek>(u"bibliotheek"_s)->model().enkelFavorieten());
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        bieb->model().wisFilters();
        QAbstractItemModel* rijen = bieb->tabel()->model();
        QTRY_COMPARE(rijen->rowCount(), 2);
        const auto midden = [&](int rij) { return bieb->tabel()->visualRect(rijen->index(rij, 0)).center(); };
        QTest::mouseClick(bieb->tabel()->viewport(), Qt::LeftButton, {}, midden(0));
        QTest::mouseClick(bieb->tabel()->viewport(), Qt::LeftButton, Qt::ControlModifier, midden(1));
        QTRY_COMPARE(bieb->model().selectie(), (QSet<QString>{u"WERK-A"_s, u"WERK-B"_s}));
        Selectiebalkbalk* balk = bieb->selectiebalk();
        QTRY_VERIFY(balk->isVisible());
        QCOMPARE(balk->aantal()->text(), u"2 geselecteerd"_s);
        QCOMPARE(balk->repertoireknop()->text(), u"2 werken op het repertoire zetten van…"_s);
        QVERIFY(!balk->overneemknop()->isVisible());
        QVERIFY(klik(balk->priveknop()));
        QTRY_VERIFY(administratie().werkMetId(u"WERK-A"_s)->prive &&
                    administratie().werkMetId(u"WERK-B"_s)->prive);
        QTRY_COMPARE(balk->priveknop()->text(), u"Weer delen"_s);

        QVERIFY(klik(balk->verwijderknop()));
        QTRY_VERIFY(bieb->verwijderingsvraag()->dialoog() &&
                    bieb->verwijderingsvraag()->dialoog()->isVisible());
        QCOMPARE(bieb->verwijderingsvraag()->titel(), u"2 werken verwijderen?"_s);
        bieb->verwijderingsvraag()->annuleer();
        QTRY_VERIFY(!bieb->model().verwijdering());
        QCOMPARE(administratie().werken().size(), 2);

        QTest::mouseClick(bieb->tabel()->viewport(), Qt::LeftButton, {}, midden(0));
        QTest::mouseDClick(bieb->tabel()->viewport(), Qt::LeftButton, {}, midden(0));
        QTRY_VERIFY(bieb->model().bewerken());
        QTRY_VERIFY(bieb->openBlad());
        bieb->openBlad()->reject();
        QTRY_VERIFY(!bieb->model().bewerken());
    }

    // The work editor from the library: a composer typed in, "Bewaar" writes it and closes the sheet.
    void werkBewerken() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s) &&
                    !zichtbaar<Bibliotheek>(u"bibliotheek"_s)->model().enkelFavorieten());
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        bieb->model().zetBewerken(administratie().werkMetId(u"WERK-A"_s));
        QTRY_VERIFY(zichtbaar<Werkblad>(u"werkblad"_s));
        auto* blad = zichtbaar<Werkblad>(u"werkblad"_s);
        QCOMPARE(blad->koptitel()->text(), u"Sonatine in G"_s);
        QVERIFY(!blad->bewaarknop()->isEnabled()); // no composer yet
        auto* componist = blad->findChild<QLineEdit*>(u"componist"_s);
        QTest::mouseClick(componist, Qt::LeftButton);
        typ(componist, u"Clementi"_s);
        QVERIFY(klik(blad->bewaarknop()));
        QTRY_VERIFY(!zichtbaar<Werkblad>(u"werkblad"_s));
        QCOMPARE(administratie().werkMetId(u"WERK-A"_s)->componist, std::optional<QString>(u"Clementi"_s));
        QVERIFY(!bieb->model().bewerken());
    }

    // A score of three pages put on the work, then looked at from the library page by page; Escape
    // closes the viewer.
    void partituurBekijken() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s));
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter schrijver(&buffer);
            QPainter schilder(&schrijver);
            for (int pagina = 1; pagina <= 3; ++pagina) {
                if (pagina > 1)
                    schrijver.newPage();
                schilder.drawText(400, 400, u"Sonatine, pagina %1"_s.arg(pagina));
            }
        }
        const std::optional<Administratie::Toegevoegd> toegevoegd = wacht(administratie().voegBestandToe(
            pdf, u"Sonatine.pdf"_s, Werk::Bestand::Soort::solo, u"application/pdf"_s, u"WERK-A"_s, {}));
        QVERIFY(toegevoegd);
        QVERIFY(!toegevoegd->wachtOpInternet);
        const std::optional<Werk::Bestand> bestand = toegevoegd->bestand;
        bieb->model().zetKijken(
            Partituurkeuze{*administratie().werkMetId(u"WERK-A"_s), *bestand, std::nullopt});
        QTRY_VERIFY(zichtbaar<Partituurkijker>(u"partituurkijker"_s));
        QPointer<Partituurkijker> kijker = zichtbaar<Partituurkijker>(u"partituurkijker"_s);
        QTRY_COMPARE(kijker->model()->aantalPaginas(), 3);
        kijker->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kijker));
        QTest::keyClick(kijker, Qt::Key_Right);
        QCOMPARE(kijker->findChild<QLabel*>(u"paginatekst"_s)->text(), u"Pagina 2 van 3"_s);
        QTest::keyClick(kijker, Qt::Key_Escape);
        QTRY_VERIFY(!kijker);
        QTRY_VERIFY(!bieb->model().kijken());
    }

    // A folder of scores read into the library at once: one file is recognised, one makes a new work
    // under the switch; both go up through the embedded file store.
    void bestandenInlezen() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s));
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        QTemporaryDir map;
        for (const QString& naam : {u"Sonatine in G - pianobegeleiding.pdf"_s, u"Ballade.pdf"_s}) {
            QFile bestand(map.filePath(naam));
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            bestand.write("%PDF-1.4 ");
        }
        bieb->model().zetPartiturenInlezen(true);
        QTRY_VERIFY(zichtbaar<Partiturenlezenblad>(u"partiturenlezen"_s));
        QPointer<Partiturenlezenblad> blad = zichtbaar<Partiturenlezenblad>(u"partiturenlezen"_s);
        blad->model().neemOp({QUrl::fromLocalFile(map.path())});
        QTRY_COMPARE(blad->model().stap(), Partiturenlezen::Stap::voorbeeld);
        QCOMPARE(blad->model().aantal(Partiturenlezen::Vak::zeker), 1);
        blad->findChild<QCheckBox*>(u"maakNieuweWerken"_s)->click();
        QCOMPARE(blad->laadknop()->text(), u"Laad 2 bestanden op"_s);
        QVERIFY(klik(blad->laadknop()));
        QTRY_COMPARE(blad->model().stap(), Partiturenlezen::Stap::gedaan);
        QCOMPARE(blad->model().uitkomsttekst(), u"2 partituren opgeladen"_s);
        QCOMPARE(blad->model().nieuweWerken(), 1);
        const std::optional<Werk> sonatine = administratie().werkMetId(u"WERK-A"_s);
        QVERIFY(sonatine && std::any_of(sonatine->bestanden.cbegin(), sonatine->bestanden.cend(),
                                        [](const Werk::Bestand& b) {
                                            return b.naam == u"Sonatine in G - pianobegeleiding.pdf"_s &&
                                                   b.soort == Werk::Bestand::Soort::begeleiding;
                                        }));
        QVERIFY(klik(blad->findChild<Bladknop*>(u"klaar"_s)));
        QTRY_VERIFY(!blad);
        QTRY_VERIFY(!bieb->model().partiturenInlezen());
    }

    // A list of works pasted into "Bibliotheek importeren": its columns come proposed from the header,
    // the preview offers to add the one new work, the run adds it and Return closes the done step.
    void werkenlijstInlezen() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s));
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        const qsizetype werken = administratie().werken().size();
        bieb->model().zetInlezen(true);
        QTRY_VERIFY(zichtbaar<Werkeninlezen>(u"werkeninlezen"_s));
        QPointer<Werkeninlezen> blad = zichtbaar<Werkeninlezen>(u"werkeninlezen"_s);
        blad->editor()->setFocus();
        QTest::keyClicks(blad->editor(), u"Werk;Auteur;Niveau"_s);
        QTest::keyClick(blad->editor(), Qt::Key_Return);
        QTest::keyClicks(blad->editor(), u"Nocturne;Chopin;4e graad"_s);
        QCOMPARE(blad->findChild<QLabel*>(u"telling"_s)->text(), u"2 regels ingevuld"_s);
        QVERIFY(klik(blad->findChild<Bladknop*>(u"toewijzen"_s)));
        QCOMPARE(blad->model().stap(), WerkeninlezenModel::Stap::kolommen);
        QVERIFY(blad->kopregelvak()->isChecked());
        QCOMPARE(blad->kolommenus()[0]->text(), u"Kolom 1: Werk"_s);
        QCOMPARE(blad->model().resultaat().nieuwe.size(), 1);
        QVERIFY(klik(blad->findChild<Bladknop*>(u"naarVoorbeeld"_s)));
        QCOMPARE(blad->model().stap(), WerkeninlezenModel::Stap::voorbeeld);
        QCOMPARE(blad->inleesknop()->text(), u"1 toevoegen"_s);
        // One new work, said so under its count.
        QCOMPARE(blad->tegels()[1]->aantal(), 1);
        QCOMPARE(blad->tegels()[1]->ondertitel(), u"nieuw werk"_s);
        QVERIFY(klik(blad->inleesknop()));
        QTRY_COMPARE(blad->model().stap(), WerkeninlezenModel::Stap::gedaan);
        QCOMPARE(blad->model().gedaanregels(), QStringList{u"1 werk toegevoegd"_s});
        QCOMPARE(administratie().werken().size(), werken + 1);
        QTest::keyClick(blad, Qt::Key_Return);
        QTRY_VERIFY(!blad);
        QTRY_VERIFY(!bieb->model().inlezen());
        QVERIFY(std::ranges::any_of(administratie().werken(), [](const Werk& w) {
            return w.titel == u"Nocturne"_s && w.componist == u"Chopin"_s;
        }));
    }

    // A colleague's work on the card: read-only, "Overnemen" copies it into the own library and closes
    // the card, which then names the copy instead of offering the take-over again.
    void werkVanEenCollega() {
        QVERIFY(naar(Zijbalkkeuze::bibliotheek));
        QTRY_VERIFY(zichtbaar<Bibliotheek>(u"bibliotheek"_s) != nullptr &&
                    !zichtbaar<Bibliotheek>(u"bibliotheek"_s)->model().enkelFavorieten());
        auto* bieb = zichtbaar<Bibliotheek>(u"bibliotheek"_s);
        Deling deling;
        deling.id = u"DELING-C"_s;
        deling.eigenaarId = u"COLLEGA-C"_s;
        deling.eigenaarNaam = u"Carla Claes"_s;
        administratie().zetGedeeldMetMij({deling});
        Werk werk;
        werk.id = u"WERK-C"_s;
        werk.titel = u"Tango"_s;
        werk.componist = u"Piazzolla"_s;
        administratie().zetGeleend({{deling.eigenaarId, {werk}}});
        bieb->model().zetBekijken(Kastwerk{werk, deling.eigenaarId, deling.eigenaarNaam});
        QTRY_VERIFY(zichtbaar<Werkkaart>(u"werkkaart"_s));
        QPointer<Werkkaart> kaart = zichtbaar<Werkkaart>(u"werkkaart"_s);
        QVERIFY(klik(kaart->overneemknop()));
        QTRY_VERIFY(!kaart);
        QTRY_VERIFY(!bieb->model().bekijken());
        const std::optional<Werk> kopie =
            Bibliotheekgegevens::overgenomenWerk(administratie(), werk.id, deling.eigenaarId);
        QVERIFY(kopie);
        QCOMPARE(kopie->titel, u"Tango"_s);
        QCOMPARE(kopie->overgenomenVan->naam, u"Carla Claes"_s);

        bieb->model().zetBekijken(Kastwerk{werk, deling.eigenaarId, deling.eigenaarNaam});
        QTRY_VERIFY(zichtbaar<Werkkaart>(u"werkkaart"_s));
        kaart = zichtbaar<Werkkaart>(u"werkkaart"_s);
        QVERIFY(!kaart->overneemknop()->isVisible());
        QVERIFY(kaart->exemplaarknop()->isVisible());
        kaart->reject();
        QTRY_VERIFY(!bieb->model().bekijken());
    }

    // Beside Emma's lesson the library column finds a work and puts it on her repertoire, recorded in
    // the lesson; the lesson mail's "Partituur toevoegen…" opens the work picker on her.
    void bibliotheekkolom() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        Lesblad::zetToonBibliotheek(m_voorkeuren, true);
        const auto kolom = [] { return lesblad() ? lesblad()->findChild<Bibliotheekkolom*>() : nullptr; };
        QTRY_VERIFY(kolom() && kolom()->isVisible());
        QTest::mouseClick(kolom()->zoekpil()->veld(), Qt::LeftButton);
        typ(kolom()->zoekpil()->veld(), u"Sonat"_s);
        QTRY_VERIFY(kolom()->model().rij(u"WERK-A"_s) && !kolom()->model().rij(u"WERK-B"_s));
        const QRect toevoegen = kolom()->lijst()->knopvak(u"WERK-A"_s, Kolomrijcel::Knop::toevoegen);
        QVERIFY(!toevoegen.isNull());
        QTest::mouseClick(kolom()->lijst()->viewport(), Qt::LeftButton, Qt::NoModifier, toevoegen.center());
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(emma, dag)).value_or(Les()).repertoireIds,
                                  QStringList{u"WERK-A"_s}, 10000);
        const QList<RepertoireItem> items = administratie().repertoire();
        QVERIFY(std::any_of(items.cbegin(), items.cend(), [&emma](const RepertoireItem& item) {
            return item.inschrijvingId == emma && item.werkId == u"WERK-A"_s;
        }));

        QVERIFY(klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->balk()->mailknop() : nullptr; }));
        QTRY_VERIFY(qobject_cast<Lesmailblad*>(lesblad()->blad()));
        QPointer<QDialog> mail = lesblad()->blad();
        // Pressed as a keyboard user would: the sheet need not be the active window for that.
        QTRY_VERIFY(mail->findChild<QAbstractButton*>(u"partituurToevoegen"_s));
        mail->findChild<QAbstractButton*>(u"partituurToevoegen"_s)->click();
        QTRY_VERIFY(mail->findChild<Werkkiezer*>());
        QPointer<Werkkiezer> kiezer = mail->findChild<Werkkiezer*>();
        QCOMPARE(kiezer->windowTitle(), u"Welke partituur gaat mee?"_s);
        QCOMPARE(kiezer->model().leerlingbron(), u"Wat Emma speelt"_s);
        QTest::keyClick(kiezer, Qt::Key_Escape);
        QTRY_VERIFY(!kiezer);
        QTest::keyClick(mail, Qt::Key_Escape);
        QTRY_VERIFY(!mail);
        Lesblad::zetToonBibliotheek(m_voorkeuren, false);
    }

    // A work of the library dropped on Emma's repertoire card: it goes on her repertoire and into the
    // lesson, which saves it; its status is changed from the row's popover.
    void repertoireOpHetLesblad() {
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().inschrijvingId == emma);
        const QString lesid = lesblad()->staat().les().id;
        Repertoireoverzicht* kaart = lesblad()->tekst()->materiaal()->repertoire();
        QVERIFY(kaart->sleepvak()->actief());
        QVERIFY(kaart->model().neemWerken({u"WERK-A"_s}));
        QTRY_COMPARE(kaart->rijen().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(les(lesid).value_or(Les()).repertoireIds, QStringList{u"WERK-A"_s}, 10000);
        QCOMPARE(administratie().repertoire().size(), 1);
        QCOMPARE(administratie().repertoire().first().inschrijvingId, emma);

        Repertoirerij* rij = kaart->rijen().first();
        rij->openStatus();
        QTRY_VERIFY(rij->statusballon()->isVisible());
        QVERIFY(klik(rij->statusballon()->rijen().at(1)));
        QTRY_COMPARE(administratie().repertoire().first().status, RepertoireStatus::afgewerkt);
        QTRY_VERIFY(!rij->statusballon()->isVisible());
    }

    // From Emma's lesson a work of the library goes on her repertoire, and the lesson notes it.
    void repertoireVanuitLes() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QVERIFY(kiesInDaglijst(emma));
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
        QPointer<Repertoirekiesblad> blad =
            Repertoirekiesblad::open(administratie(), administratie().inschrijvingMetId(emma), std::nullopt,
                                     Lesbinding::van(lesblad()->staat()), &m_voorkeuren, lesblad());
        QTRY_VERIFY(blad->isVisible());
        Werkdelenkiezer* kiezer = blad->kiezer();
        const std::optional<qsizetype> rij = kiezer->model().rijVanWerk(u"WERK-B"_s);
        QVERIFY(rij);
        QTest::mouseClick(kiezer->lijst()->viewport(), Qt::LeftButton, {},
                          kiezer->lijst()->visualRect(kiezer->model().index(int(*rij))).center());
        QCOMPARE(
            Repertoiregegevens::itemsVanWerk(administratie(), u"WERK-B"_s, Repertoiredoel::inschrijving(emma))
                .size(),
            1);
        QTest::mouseClick(kiezer->gereedknop(), Qt::LeftButton);
        QTRY_VERIFY(!blad);
        // Beside the work the day put on her repertoire before, once.
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(emma, dag)).value_or(Les()).repertoireIds.count(u"WERK-B"_s), 1,
                                  10000);
    }

    // Emma's whole repertoire as a table, from the card on her lesson sheet.
    void repertoiretabelVanEmma() {
        QTRY_VERIFY(lesblad());
        Repertoireoverzicht* kaart = lesblad()->tekst()->materiaal()->repertoire();
        QTRY_VERIFY(kaart->tabelknop() && kaart->tabelknop()->isVisible());
        QCOMPARE(kaart->tabelknop()->text(), u"In een tabel\u2026"_s);
        QVERIFY(klik(kaart->tabelknop()));
        Repertoireblad* blad = nullptr;
        QTRY_VERIFY((blad = kaart->findChild<Repertoireblad*>()) && blad->isVisible());
        // The work the card marked finished and the one the chooser put on.
        QCOMPARE(blad->tellinglabel()->text(), u"2 werken"_s);
        QStringList standen;
        for (int rij = 0; rij < blad->tabel()->model()->rowCount(); ++rij)
            standen.append(blad->tabel()->model()->index(rij, 5).data().toString());
        QVERIFY(standen.contains(u"Afgewerkt"_s));
        blad->reject();
        QTRY_VERIFY(!kaart->findChild<Repertoireblad*>());
    }

    // A recital in the recitals screen: planned, shown at once, its participant chosen in the picker,
    // its programme copied, and its PDF offered to the menu bar's "Afdrukken als PDF…".
    void toonmomenten() {
        QVERIFY(naar(Zijbalkkeuze::toonmomenten));
        QTRY_VERIFY(zichtbaar<Toonmomenten>(u"toonmomenten"_s));
        auto* scherm = zichtbaar<Toonmomenten>(u"toonmomenten"_s);
        Activiteit concert;
        concert.id = u"HERFSTCONCERT"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Herfstconcert"_s;
        concert.datum = vandaag().addDays(10);
        concert.einde = concert.datum.addSecs(7200);
        concert.schooljaar = Activiteit::schooljaarVan(concert.datum);
        administratie().bewaarActiviteit(concert);
        // The technical test planned from Emma's sheet comes first; the concert is one click away.
        QVERIFY(klikZodra([] { return zichtbaar(u"toonmomentrij:HERFSTCONCERT"_s); }));
        QTRY_VERIFY(scherm->detail() && scherm->detail()->isVisible());
        QTRY_COMPARE(scherm->detail()->titel()->text(), u"Herfstconcert"_s);
        QVERIFY(Vensterwaarden::van(scherm->detail())->toonmomentafdruk());

        QVERIFY(klik(scherm->detail()->findChild<QWidget*>(u"deelnemersknop"_s)));
        QPointer<Deelnemerskiezer> kiezer;
        QTRY_VERIFY((kiezer = zichtbaar<Deelnemerskiezer>(u"deelnemerskiezer"_s)));
        Keuzerijlijst* kandidaten = kiezer->lijst();
        QVERIFY(kandidaten->rijen()->rowCount() > 0);
        QTest::mouseClick(kandidaten->viewport(), Qt::LeftButton, {},
                          kandidaten->deelvak(kandidaten->rijen()->rij(0).id, 0).center());
        QTRY_COMPARE(kiezer->deelnemerstekst()->text(), u"1 deelnemer"_s);
        QVERIFY(klik(kiezer->findChild<QWidget*>(u"gereed"_s)));
        QTRY_VERIFY(!kiezer);
        QTRY_COMPARE(scherm->detail()->model().deelnemers().size(), 1);

        QVERIFY(klik(scherm->detail()->kopieerknop()));
        QCOMPARE(scherm->detail()->kopieerknop()->text(), u"Gekopieerd"_s);
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"Herfstconcert"_s));
        afdruk(*venster(), u"toonmomenten"_s);
    }

    // The activities: a new activity from the menu, its card under its month, a
    // search that hides it, a double click that opens it again, and its deletion after the question.
    void activiteiten() {
        QVERIFY(naar(Zijbalkkeuze::activiteiten));
        QTRY_VERIFY(zichtbaar<Activiteiten>(u"activiteiten"_s));
        Activiteiten* lijst = zichtbaar<Activiteiten>(u"activiteiten"_s);
        const qsizetype eerder = administratie().activiteiten().size();
        scherm()->model().nieuwInAgenda(Zijbalkkeuze::activiteiten,
                                        {Agendaverzoek::Soort::nieuw, Activiteit::Soort::andere});
        Activiteitenblad* blad = nullptr;
        QTRY_VERIFY((blad = zichtbaar<Activiteitenblad>(QString())) != nullptr);
        QTest::mouseClick(blad->titelveld(), Qt::LeftButton);
        typ(blad->titelveld(), u"Open klasdag"_s);
        QVERIFY(klik(blad->bewaarknop()));
        QTRY_COMPARE(administratie().activiteiten().size(), eerder + 1);
        QString id;
        for (const Activiteit& a : administratie().activiteiten())
            if (a.titel == u"Open klasdag"_s)
                id = a.id;
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(zichtbaar<Activiteitkaart>(u"kaart:"_s + id));
        afdruk(*venster(), u"lesdag-activiteiten"_s);
        // As small as the window goes, the card stays within the list.
        const QSize maat = venster()->size();
        venster()->resize(1, 1);
        QTRY_VERIFY(venster()->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
        QTRY_VERIFY2(lijst->schuif()->widget()->width() <= lijst->schuif()->viewport()->width(),
                     qPrintable(QString::number(lijst->schuif()->widget()->width())));
        afdruk(*venster(), u"lesdag-activiteiten-kleinste"_s);
        venster()->resize(maat);

        QTest::mouseClick(lijst->zoekpil()->veld(), Qt::LeftButton);
        typ(lijst->zoekpil()->veld(), u"geen treffer"_s);
        QTRY_VERIFY(!zichtbaar<Activiteitkaart>(u"kaart:"_s + id));
        QTRY_COMPARE(lijst->inhoud()->findChild<Legekalender*>()->titel()->text(),
                     u"Geen enkele activiteit voldoet aan deze keuze"_s);
        lijst->zoekpil()->zetTekst(QString());
        QTRY_VERIFY(zichtbaar<Activiteitkaart>(u"kaart:"_s + id));

        QTest::mouseDClick(zichtbaar<Activiteitkaart>(u"kaart:"_s + id), Qt::LeftButton, {}, QPoint(90, 20));
        QTRY_VERIFY((blad = zichtbaar<Activiteitenblad>(QString())) != nullptr);
        QCOMPARE(blad->titelveld()->text(), u"Open klasdag"_s);
        QVERIFY(klik(blad->annuleerknop()));
        QTRY_VERIFY(!zichtbaar<Activiteitenblad>(QString()));

        QVERIFY(
            klik(zichtbaar<Activiteitkaart>(u"kaart:"_s + id)->knop(ActiviteitkaartModel::Actie::verwijder)));
        QTRY_COMPARE(lijst->vraag().titel(), u"“Open klasdag” verwijderen?"_s);
        lijst->vraag().bevestig();
        QTRY_COMPARE(administratie().activiteiten().size(), eerder);
        QTRY_VERIFY(!zichtbaar<Activiteitkaart>(u"kaart:"_s + id));
    }

    // The own material: a new folder from the column, chosen at once and empty; a PDF dropped on the
    // screen lands in it.
    void eigenMateriaal() {
        QVERIFY(naar(Zijbalkkeuze::eigenMateriaal));
        QTRY_VERIFY(zichtbaar<Eigenmateriaalscherm>(u"eigenmateriaalscherm"_s));
        auto* scherm = zichtbaar<Eigenmateriaalscherm>(u"eigenmateriaalscherm"_s);
        QVERIFY(klik(scherm->mappenkolom()->nieuweMapknop()));
        QTRY_VERIFY(zichtbaar<QDialog>(u"mapnaamvraag"_s));
        QTest::keyClicks(zichtbaar<QLineEdit>(u"mapnaam"_s), u"Toonladders"_s);
        QVERIFY(klik(zichtbaar<QAbstractButton>(u"bewaar"_s)));
        QTRY_VERIFY(!zichtbaar<QDialog>(u"mapnaamvraag"_s));
        QTRY_COMPARE(scherm->titel()->text(), u"Toonladders"_s);
        QVERIFY(scherm->leeg() && scherm->leeg()->isVisible());
        const std::optional<QString> map = scherm->model().gekozenMapId();
        QVERIFY(map);

        QTemporaryDir plek;
        QFile pdf(plek.filePath(u"Toonladder in D.pdf"_s));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 toonladder");
        pdf.close();
        QMimeData bestanden;
        bestanden.setUrls({QUrl::fromLocalFile(pdf.fileName())});
        QDragEnterEvent binnen(QPoint(400, 300), Qt::CopyAction, &bestanden, Qt::LeftButton, {});
        QCoreApplication::sendEvent(scherm, &binnen);
        QVERIFY(binnen.isAccepted());
        QDropEvent neer(QPointF(400, 300), Qt::CopyAction, &bestanden, Qt::LeftButton, {});
        QCoreApplication::sendEvent(scherm, &neer);
        QTRY_COMPARE(administratie().materiaalInMap(map).size(), 1);
        QCOMPARE(administratie().materiaalInMap(map).constFirst().naam, u"Toonladder in D"_s);
        QTRY_COMPARE(scherm->lijst()->namen(), QStringList{u"Toonladder in D"_s});
        afdruk(*venster(), u"eigenmateriaal"_s);

        // The piece's menu renames it and takes it out of the folder again.
        const Materiaalstuk stuk = administratie().materiaalInMap(map).constFirst();
        std::unique_ptr<QMenu> menu(scherm->lijst()->maakMenu(stuk, scherm));
        menu->findChild<QAction*>(u"hernoem"_s)->trigger();
        QTRY_VERIFY(zichtbaar<QDialog>(u"naamvraag"_s));
        QLineEdit* naam = zichtbaar<QLineEdit>(u"naam"_s);
        QCOMPARE(naam->text(), u"Toonladder in D"_s);
        naam->selectAll();
        QTest::keyClicks(naam, u"Toonladder van D"_s);
        QVERIFY(klik(zichtbaar<QDialog>(u"naamvraag"_s)->findChild<QAbstractButton*>(u"bewaar"_s)));
        QTRY_VERIFY(!zichtbaar<QDialog>(u"naamvraag"_s));
        QTRY_COMPARE(scherm->lijst()->namen(), QStringList{u"Toonladder van D"_s});
        auto* mappen = menu->findChild<QMenu*>(u"naarMap"_s);
        QVERIFY(!mappen->actions().constLast()->isEnabled());
        mappen->actions().constFirst()->trigger();
        QTRY_VERIFY(scherm->leeg() && scherm->leeg()->isVisible());
        QCOMPARE(administratie().materiaalInMap(QString()).constFirst().naam, u"Toonladder van D"_s);
    }

    // The pupils' material: a PDF stored on Emma's lesson of today stands under her name, below the
    // notice that lesson material goes with the school year; its menu offers today's lesson, and it is
    // kept in the own material with a message that says where.
    void leerlingmateriaal() {
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        const QString id = lesId(emma, QDate(2026, 10, 14));
        const std::optional<Les::Bijlage> bijlage = wacht(
            administratie().bewaarBijlage("%PDF-1.4 ", id, u"Etude"_s, u"application/pdf"_s, std::nullopt));
        QVERIFY(bijlage);
        std::optional<Les> metBijlage = les(id);
        QVERIFY(metBijlage);
        metBijlage->bijlagen.append(*bijlage);
        administratie().bewaarLes(*metBijlage);

        QVERIFY(naar(Zijbalkkeuze::leerlingmateriaal));
        QTRY_VERIFY(zichtbaar<Leerlingmateriaalscherm>(u"leerlingmateriaal"_s));
        auto* materiaal = zichtbaar<Leerlingmateriaalscherm>(u"leerlingmateriaal"_s);
        const QString leerling = m_leerlingen.value(u"Emma"_s);
        QVERIFY(klikZodra([&] { return zichtbaar(u"leerling:"_s + leerling); }));
        QTRY_COMPARE(materiaal->titel()->text(), administratie().leerlingMetId(leerling)->weergavenaam());
        QCOMPARE(materiaal->wisuitleg()->text(), Lesstuk::wismelding);
        const QString stukId = id + u"-b-"_s + bijlage->id;
        QTRY_VERIFY(zichtbaar(u"stuk:"_s + stukId));
        const QList<Lesstuk> stukken = materiaal->model().zichtbareStukken();
        const auto stuk = std::find_if(stukken.cbegin(), stukken.cend(),
                                       [&](const Lesstuk& s) { return s.id() == stukId; });
        QVERIFY(stuk != stukken.cend());

        std::unique_ptr<QMenu> menu(materiaal->maakMenu(*stuk, materiaal));
        const QList<QAction*> dagen = menu->findChild<QMenu*>(u"lessen"_s)->actions();
        QVERIFY(!dagen.isEmpty() && dagen.size() <= 3);
        QCOMPARE(dagen.constFirst()->text(), u"Vandaag"_s);
        afdruk(*venster(), u"leerlingmateriaal"_s);
        const qsizetype eigen = administratie().materiaal().size();
        menu->findChild<QAction*>(u"kopieer"_s)->trigger();
        QTRY_COMPARE(materiaal->model().melding(),
                     u"“Etude” staat in je eigen materiaal: in Bibliotheek, bij Eigen materiaal."_s);
        QCOMPARE(administratie().materiaal().size(), eigen + 1);
        QPointer<QMessageBox> melding;
        QTRY_VERIFY((melding = zichtbaar<QMessageBox>(u"melding"_s)));
        melding->buttons().constFirst()->click();
        QTRY_VERIFY(!melding);
        QCOMPARE(materiaal->model().melding(), std::nullopt);
    }

    // The year-plans area opens on the first pupil's plan; the picker goes to Emma's, which the area
    // remembers.
    void jaarplannen() {
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        QVERIFY(naar(Zijbalkkeuze::jaarplannen));
        QTRY_VERIFY(zichtbaar<Jaarplannenscherm>(u"Jaarplannenscherm"_s));
        auto* scherm = zichtbaar<Jaarplannenscherm>(u"Jaarplannenscherm"_s);
        QTRY_VERIFY(scherm->blad() && scherm->blad()->kiezer());
        Jaarplankiezer* kiezer = scherm->blad()->kiezer();
        if (scherm->blad()->model().inschrijving().id != emma) {
            QVERIFY(klik(kiezer->knop()));
            QTRY_VERIFY(kiezer->popover()->isVisible());
            afdruk(*kiezer->popover(), u"lesdag-jaarplankiezer"_s);
            QVERIFY(klikZodra([&] { return kiezer->popover()->findChild<QWidget*>(u"keuze:"_s + emma); }));
        } else {
            scherm->model().kies(emma);
        }
        QTRY_VERIFY(scherm->blad() && scherm->blad()->model().inschrijving().id == emma);
        QCOMPARE(m_voorkeuren.tekst(u"jaarplannen.laatste"_s), std::optional(emma));
        QCOMPARE(scherm->blad()->model().notitie(), u"Pedaal"_s);
        afdruk(*venster(), u"lesdag-jaarplannen"_s);
    }

    // No family wrote yet: the inbox says where their messages will come.
    void berichten() {
        QVERIFY(naar(Zijbalkkeuze::berichten));
        QTRY_VERIFY(zichtbaar<Berichten>(u"berichten"_s));
        auto* inbox = zichtbaar<Berichten>(u"berichten"_s);
        QVERIFY(inbox->findChild<QWidget*>(u"leeg"_s));
        QVERIFY(inbox->rijen().isEmpty());
        afdruk(*venster(), u"berichten"_s);
    }

    // Without a cloud account every sheet of the week says what this computer does: no portal that
    // shows, no link, no server, no mail that leaves, no connection to check; a lesson whose mail
    // waits is not mailed in the export; a mail program that is missing leaves no mail in the log.
    // At the screen's size and the window's least size, each sheet on the screen with its buttons.
    void zinnenZonderCloud() {
        const QDate dag(2026, 10, 14);
        const QString emma = inschrijving(u"Emma"_s, u"Piano"_s);
        QVERIFY(administratie().wachtreden() && administratie().linkreden());
        // Her lesson's mail only waits: the export's "Gemaild" stays empty for it.
        QVERIFY(les(lesId(emma, dag)) && les(lesId(emma, dag))->mails.last().klaargezet);
        const int gemaild = int(Lessenexport::kolommen().indexOf(u"Gemaild"_s));
        for (const QStringList& rij : Lessenexport::rijen(Lessenbron::uitAdministratie(administratie()),
                                                          std::nullopt, std::nullopt, belgischeKalender()))
            if (rij.at(0) == u"2026-10-14"_s && rij.at(2).startsWith(u"Emma"_s))
                QVERIFY2(rij.at(gemaild).isEmpty(), qPrintable(rij.join(u" | "_s)));

        // A drawing larger than a sheet reads, and one the store does not have.
        QByteArray groot = R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0,1],)"
                           R"("transform":[1,0,0,0,1,0,0,0,1],"punten":[)";
        for (qsizetype i = 0; i <= Tekening::meestePunten; ++i)
            groot += i > 0 ? ",[1,1,1,1,1,1,0,0,1]" : "[1,1,1,1,1,1,0,0,1]";
        groot += "]}]}";
        const std::optional<QString> grootId =
            wacht(administratie().bewaarTekening(groot, lesId(emma, dag), false));
        QVERIFY(grootId);

        const QSize gewoon = venster()->size();
        for (const auto& [maat, naam] :
             {std::pair(QSize(1440, 900), u"groot"_s), std::pair(QSize(1, 1), u"klein"_s)}) {
            venster()->resize(maat);
            QTest::qWait(50);
            const auto bekijk = [&](QWidget* blad, const QString& wat) {
                QVERIFY(blad);
                QTest::qWait(50);
                const QStringList belofte = beloften(blad);
                QVERIFY2(belofte.isEmpty(), qPrintable(wat + u": "_s + belofte.join(u" | "_s)));
                if (blad != venster())
                    QVERIFY2(nietInBeeld(blad).isEmpty(), qPrintable(wat + u": "_s + nietInBeeld(blad)));
                afdrukMetBlad(*venster(), *blad, u"zonder-cloud-"_s + wat + u'-' + naam);
                // And the end of what scrolls, where the notes are.
                if (auto* schuif = blad != venster() ? blad->findChild<QScrollArea*>() : nullptr;
                    schuif && schuif->verticalScrollBar()->maximum() > 0) {
                    schuif->verticalScrollBar()->setValue(schuif->verticalScrollBar()->maximum());
                    QTest::qWait(50);
                    afdrukMetBlad(*venster(), *blad, u"zonder-cloud-"_s + wat + u"-onder-"_s + naam);
                }
            };
            const auto sluit = [](QWidget* open) {
                QPointer<QWidget> blad = open;
                QTest::keyClick(blad, Qt::Key_Escape);
                QTRY_VERIFY(!blad || !blad->isVisible());
            };

            toets(QKeySequence(Qt::CTRL | Qt::Key_1));
            QTRY_VERIFY(daglijst());
            QVERIFY(klikZodra([] { return zichtbaar<Leswijzigingknop>(u"leswijzigingknop"_s); }));
            QTRY_VERIFY(zichtbaar<Leswijzigingknop>(u"leswijzigingknop"_s)->isOpen());
            zichtbaar<Leswijzigingknop>(u"leswijzigingknop"_s)->menu()->actions().first()->trigger();
            QTRY_VERIFY(blad<Afwezigheidsblad>());
            QVERIFY(QTest::qWaitForWindowExposed(blad<Afwezigheidsblad>()));
            QTRY_VERIFY(blad<Afwezigheidsblad>()->bewaarknop()->text().endsWith(u"postvak"_s));
            // The day as every date is written; Emma's lesson, moved to Thursday, stands apart as moved
            // and unticked, and the Centrum hour names only Lars.
            const Lesmoment centrum{m_lesuren.value(u"centrum"_s), belgischeKalender().beginVanDag(dag),
                                    std::nullopt};
            const QString lars = inschrijving(u"Lars"_s, u"Piano"_s);
            QVERIFY(blad<Afwezigheidsblad>()->findChild<QLabel*>(u"dagkop"_s));
            QCOMPARE(blad<Afwezigheidsblad>()->findChild<QLabel*>(u"dagkop"_s)->text(),
                     u"Woensdag 14 oktober"_s);
            QCheckBox* emmavink =
                blad<Afwezigheidsblad>()->vinkje(Lesmoment{centrum.lesuurId, centrum.datum, emma});
            QVERIFY(emmavink && !emmavink->isChecked() && !emmavink->isEnabled());
            QCheckBox* uurvink = blad<Afwezigheidsblad>()->vinkje(centrum);
            QVERIFY(uurvink && uurvink->isChecked());
            QCOMPARE(uurvink->parentWidget()->findChild<QLabel*>(u"mensen"_s)->text(),
                     administratie()
                         .leerlingMetId(administratie().inschrijvingMetId(lars)->leerlingId)
                         ->weergavenaam());
            bekijk(blad<Afwezigheidsblad>(), u"afwezigheid"_s);
            sluit(blad<Afwezigheidsblad>());

            QTRY_VERIFY(daglijst());
            QVERIFY(kiesUitDaglijstmenu(daglijst()->dagkiezer(), u"Dag verplaatsen…"_s));
            QTRY_VERIFY(zichtbaar<Dagverplaatsblad>(u"dagverplaatsblad"_s));
            QPointer<Dagverplaatsblad> dagblad = zichtbaar<Dagverplaatsblad>(u"dagverplaatsblad"_s);
            QVERIFY(QTest::qWaitForWindowExposed(dagblad));
            QCOMPARE(dagblad->verplaatsknop()->text(), u"Verplaats, mail in postvak"_s);
            // Emma's moved lesson does not move along.
            for (const DagverplaatsbladModel::Rij& rij : dagblad->model().rijen())
                if (rij.moment == centrum)
                    QVERIFY2(!rij.mensen.contains(u"Emma"_s), qPrintable(rij.mensen));
            bekijk(dagblad, u"lessen-verplaatsen"_s);
            sluit(dagblad);

            // The first lesson of the day that can still move.
            bool gekozen = false;
            for (const Inschrijving& i : administratie().inschrijvingen()) {
                if (gekozen || !daglijst()->rij(i.id))
                    continue;
                daglijst()->rolvlak()->ensureWidgetVisible(daglijst()->rij(i.id));
                gekozen = kiesUitDaglijstmenu(daglijst()->rij(i.id), u"Deze les verplaatsen…"_s);
                if (!gekozen && daglijst()->menu())
                    daglijst()->menu()->close();
            }
            QVERIFY(gekozen);
            QTRY_VERIFY(zichtbaar<Verplaatsblad>(u"verplaatsblad"_s));
            QPointer<Verplaatsblad> enkel = zichtbaar<Verplaatsblad>(u"verplaatsblad"_s);
            QVERIFY(QTest::qWaitForWindowExposed(enkel));
            QCOMPARE(enkel->verplaatsknop()->text(), u"Verplaats, mail in postvak"_s);
            bekijk(enkel, u"les-verplaatsen"_s);
            sluit(enkel);

            QVERIFY(naar(Zijbalkkeuze::activiteiten));
            QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Mailen…"_s); }));
            QTRY_VERIFY(blad<Activiteitenmailblad>());
            QVERIFY(QTest::qWaitForWindowExposed(blad<Activiteitenmailblad>()));
            bekijk(blad<Activiteitenmailblad>(), u"activiteiten-mailen"_s);
            sluit(blad<Activiteitenmailblad>());

            QVERIFY(naar(Zijbalkkeuze::leswijzigingen));
            QTRY_VERIFY(zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s));
            QTRY_COMPARE(zichtbaar<Leswijzigingenscherm>(u"leswijzigingenscherm"_s)
                             ->findChild<QLabel*>(u"kop"_s)
                             ->text(),
                         u"Woensdag 14 oktober"_s);
            bekijk(venster(), u"leswijzigingen"_s);
            QVERIFY(naar(Zijbalkkeuze::berichten));
            QTRY_VERIFY(zichtbaar<Berichten>(u"berichten"_s));
            QVERIFY(!toont(venster(), BerichtenModel::intro));
            bekijk(venster(), u"berichten"_s);

            // Emma's mail with no mail program on this computer: the sheet says what to do instead,
            // in view, and the log names neither her nor her mail.
            toets(QKeySequence(Qt::CTRL | Qt::Key_1));
            QTRY_VERIFY(daglijst());
            QVERIFY(kiesInDaglijst(emma));
            QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
            QVERIFY(
                klikZodra([]() -> QWidget* { return lesblad() ? lesblad()->balk()->mailknop() : nullptr; }));
            QTRY_VERIFY(qobject_cast<Lesmailblad*>(lesblad()->blad()));
            QPointer<QDialog> mail = lesblad()->blad();
            QVERIFY(QTest::qWaitForWindowExposed(mail));
            auto* extra = mail->findChild<QLineEdit*>(u"extraAdres"_s);
            QTest::mouseClick(extra, Qt::LeftButton);
            typ(extra, u"mama.emma@voorbeeld.be"_s);
            alleMeldingen.clear();
            QVERIFY(klikZodra([&]() -> QWidget* {
                for (QAbstractButton* knop : mail->findChildren<QAbstractButton*>(u"openInMailprogramma"_s))
                    if (knop->isVisible())
                        return knop;
                return nullptr;
            }));
            QTRY_VERIFY(zichtbaar<QLabel>(u"fout"_s));
            QLabel* fout = zichtbaar<QLabel>(u"fout"_s);
            QCOMPARE(
                fout->text(),
                u"Er is geen mailprogramma dat de mail kon openen. Kopieer de tekst en plak ze in een mail."_s);
            auto* schuif = mail->findChild<QScrollArea*>();
            QTRY_VERIFY(schuif->viewport()->rect().contains(
                QRect(fout->mapTo(schuif->viewport(), QPoint(0, 0)), fout->size())));
            for (const QString& melding : std::as_const(alleMeldingen))
                QVERIFY2(!melding.contains(u"Emma"_s) && !melding.contains(u"mama.emma"_s) &&
                             !melding.contains(u"Etude"_s),
                         qPrintable(melding));
            bekijk(mail, u"lesmail-zonder-mailprogramma"_s);
            sluit(mail);

            // The drawings open over the window they belong to; neither can be stored over.
            for (const auto& [id, wat, melding] :
                 {std::tuple(*grootId, u"tekening-te-groot"_s,
                             u"Deze tekening is te groot om te tonen. Ze blijft zoals ze is."_s),
                  std::tuple(u"nergens"_s, u"tekening-niet-gelezen"_s,
                             u"De tekening kon niet gelezen worden."_s)}) {
                QPointer<Tekenblad> tekenblad =
                    Tekenblad::open(venster(), administratie(), lesId(emma, dag), id, u"Schets"_s, {});
                QVERIFY(QTest::qWaitForWindowExposed(tekenblad));
                QTRY_VERIFY_WITH_TIMEOUT(tekenblad->model()->onleesbaar(), 20000);
                QCOMPARE(tekenblad->meldingslabel()->text(), melding);
                QVERIFY(tekenblad->gereedknop()->isHidden());
                QCOMPARE(tekenblad->annuleerknop()->text(), u"Sluit"_s);
                bekijk(tekenblad, wat);
                QVERIFY(klik(tekenblad->annuleerknop()));
                QTRY_VERIFY(!tekenblad);
            }

            QPointer<Delingen> delen = new Delingen(administratie(), venster());
            delen->setAttribute(Qt::WA_DeleteOnClose);
            delen->setWindowModality(Qt::WindowModal);
            delen->show();
            QVERIFY(QTest::qWaitForWindowExposed(delen));
            QVERIFY(toont(delen, u"alleen voor een account op deze computer"_s));
            bekijk(delen, u"bibliotheek-delen"_s);
            sluit(delen);

            // Asking Emma's family when she can come: the request goes to the outbox, and no page to
            // answer on is online.
            QPointer<Lesmomentvraagblad> vraagblad = new Lesmomentvraagblad(
                administratie(), QSet<QString>{m_leerlingen.value(u"Emma"_s)}, std::nullopt, venster());
            vraagblad->setAttribute(Qt::WA_DeleteOnClose);
            vraagblad->setWindowModality(Qt::WindowModal);
            vraagblad->show();
            QVERIFY(QTest::qWaitForWindowExposed(vraagblad));
            QTRY_VERIFY(vraagblad->findChild<QLabel*>(u"mailtekst"_s)->isVisibleTo(vraagblad) &&
                        !vraagblad->findChild<QLabel*>(u"mailtekst"_s)->text().isEmpty());
            QVERIFY(
                vraagblad->findChild<QAbstractButton*>(u"verstuur"_s)->text().endsWith(u"in het postvak"_s));
            QLabel* mailnoot = vraagblad->findChild<QLabel*>(u"mailnoot"_s);
            QVERIFY(mailnoot);
            QVERIFY2(mailnoot->text().contains(u"zonder cloudaccount staat de pagina niet online"_s),
                     qPrintable(mailnoot->text()));
            // Nor does it say how the pupil answers, or where replies go.
            QVERIFY(vraagblad->findChild<QLabel*>(u"aanbodtekst"_s));
            QVERIFY(!vraagblad->findChild<QLabel*>(u"afzender"_s)->isVisibleTo(vraagblad));
            bekijk(vraagblad, u"lesmomenten-opvragen"_s);
            sluit(vraagblad);

            // The preview of the parent portal that fails asks no one to check a connection. Measured
            // against the main window, as when it opens from there.
            venster()->activateWindow();
            QTRY_VERIFY(venster()->isActiveWindow());
            QPointer<Ouderportaalblad> ouderblad = new Ouderportaalblad(
                administratie(), m_leerlingen.value(u"Emma"_s),
                [](QString) -> QCoro::Task<QUrl> {
                    throw std::runtime_error("geen antwoord");
                    co_return QUrl();
                },
                {}, venster());
            ouderblad->setAttribute(Qt::WA_DeleteOnClose);
            ouderblad->setWindowModality(Qt::WindowModal);
            ouderblad->show();
            QVERIFY(QTest::qWaitForWindowExposed(ouderblad));
            QTRY_COMPARE(ouderblad->model().stand(), OuderportaalbladModel::Stand::fout);
            QTest::qWait(50);
            bekijk(ouderblad, u"bekijk-als-ouder"_s);
            sluit(ouderblad);

            // The step plan's placing step, about asking the pupils.
            auto* kaart = venster()->findChild<Stappenplankaart*>();
            QVERIFY(kaart);
            kaart->open();
            QTRY_VERIFY(kaart->plan() && kaart->plan()->isVisible());
            QVERIFY(klik(kaart->plan()->rij(Startstap::indelen)));
            QTRY_VERIFY(toont(kaart->plan(), u"Lesmomenten opvragen"_s));
            QVERIFY(toont(kaart->plan(), u"komt die vraag in het postvak"_s));
            bekijk(kaart->plan(), u"stappenplan-indelen"_s);
            kaart->plan()->close();
            QTRY_VERIFY(!kaart->plan() || !kaart->plan()->isVisible());

            // The sheets that say what goes on the portal or in a mail: the group lesson, Emma's
            // "Volgt online", the portal settings, the invitation, an activity's note, the rehearsals
            // with the pianist and a recital without play moments.
            toets(QKeySequence(Qt::CTRL | Qt::Key_1));
            QTRY_VERIFY(daglijst());
            QVERIFY(kiesInDaglijst(emma));
            QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag));
            QVERIFY2(lesblad()->balk()->volgtOnline()->toolTip().endsWith(Portaalzin::nietOnline),
                     qPrintable(lesblad()->balk()->volgtOnline()->toolTip()));
            QVERIFY(kiesInDaglijst(Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s))));
            QTRY_VERIFY(qobject_cast<Groepslesblad*>(scherm()->detail()));
            bekijk(venster(), u"groepsles"_s);

            // With an address of Emma's family on the portal, for the invitation.
            const QList<Leerling> leerlingenEerder = administratie().leerlingen();
            QList<Leerling> metPortaal = leerlingenEerder;
            for (Leerling& l : metPortaal)
                if (l.id == m_leerlingen.value(u"Emma"_s)) {
                    Contactgegeven mama;
                    mama.label = u"Mama"_s;
                    mama.waarde = u"mama.emma@voorbeeld.be"_s;
                    mama.portaal = true;
                    l.contact.append(mama);
                }
            administratie().zetLeerlingen(metPortaal);
            toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
            QVERIFY(klikZodra([] { return zichtbaar(u"pagina:ouderportaal"_s); }));
            QTRY_VERIFY(zichtbaar<Ouderportaalinstellingen>(QString()));
            QTRY_VERIFY(zichtbaar<Pilknop>(u"uitnodigen"_s));
            bekijk(venster(), u"instellingen-ouderportaal"_s);
            QVERIFY(toont(venster(), u"Met een cloudaccount melden ouders zich aan"_s));
            QVERIFY(toont(venster(), u"Per adres komt er een mail in het postvak"_s));

            QPointer<QDialog> uitnodiging =
                Portaaluitnodigingblad::openVoorAcademie(administratie(), std::nullopt, false, venster());
            QVERIFY(QTest::qWaitForWindowExposed(uitnodiging));
            bekijk(uitnodiging, u"portaaluitnodiging"_s);
            QVERIFY(toont(uitnodiging, u"in het postvak"_s));
            QCOMPARE(uitnodiging->findChild<QAbstractButton*>(u"verstuur"_s)->text(),
                     u"Zet in het postvak"_s);
            sluit(uitnodiging);
            administratie().zetLeerlingen(leerlingenEerder);

            // The tick keeps what it decides; the note under it says the portal is not online.
            QPointer<Activiteitenblad> activiteit = Activiteitenblad::open(
                administratie(), std::nullopt, Activiteit::Soort::andere, false, [](const Activiteit&) {},
                venster());
            QVERIFY(QTest::qWaitForWindowExposed(activiteit));
            auto* thuis = activiteit->findChild<QCheckBox*>(u"notitieThuis"_s);
            QCOMPARE(thuis->text(), ActiviteitenbladModel::notitieThuistekst);
            if (!thuis->isChecked())
                QVERIFY(klik(thuis));
            QTRY_VERIFY(thuis->isChecked());
            QTRY_COMPARE(activiteit->findChild<QLabel*>(u"notitieregel"_s)->text(),
                         ActiviteitenbladModel::notitieZonderPortaal);
            // Its height follows the screen, not the window (`Activiteitenblad::hoogte`), so only its
            // texts are held here.
            QVERIFY2(beloften(activiteit).isEmpty(), qPrintable(beloften(activiteit).join(u" | "_s)));
            afdrukMetBlad(*venster(), *activiteit, u"zonder-cloud-activiteit-"_s + naam);
            sluit(activiteit);

            QPointer<Repetitieblad> repetitie =
                Repetitieblad::open(administratie(), std::nullopt, std::nullopt, std::nullopt, venster());
            QVERIFY(QTest::qWaitForWindowExposed(repetitie));
            QVERIFY(toont(repetitie, RepetitiebladModel::notitieuitleg + u' ' + Portaalzin::nietOnline));
            bekijk(repetitie, u"pianorepetities"_s);
            sluit(repetitie);

            Activiteit concert;
            concert.id = u"ZINNENCONCERT"_s;
            concert.soort = Activiteit::Soort::toonmoment;
            concert.titel = u"Lenteconcert"_s;
            concert.datum = vandaag().addDays(12);
            concert.einde = concert.datum.addSecs(7200);
            concert.schooljaar = Activiteit::schooljaarVan(concert.datum);
            administratie().bewaarActiviteit(concert);
            QVERIFY(naar(Zijbalkkeuze::toonmomenten));
            QVERIFY(klikZodra([] { return zichtbaar(u"toonmomentrij:ZINNENCONCERT"_s); }));
            QTRY_VERIFY(toont(venster(), ToonmomentdetailModel::speelmomentenuitleg));
            bekijk(venster(), u"toonmoment"_s);

            // Without a mail program the menu's contact item says where to write.
            QPointer<QMessageBox> melding;
            QTimer::singleShot(0,
                               [] { venster()->menu()->actie(u"Probleem melden of contact…"_s)->trigger(); });
            QTRY_VERIFY((melding = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
            QCOMPARE(melding->text(), Hoofdmenu::geenMailprogramma);
            QVERIFY2(melding->informativeText().startsWith(u"Schrijf naar "_s +
                                                           Productgegevens::ondersteuningsadres()),
                     qPrintable(melding->informativeText()));
            bekijk(melding, u"probleem-melden"_s);
            sluit(melding);
        }
        venster()->resize(gewoon);
        QTRY_COMPARE(venster()->size(), gewoon);
    }

    // The activities as a month and as a week: a busy day with "+n" and its popover, an appointment
    // of a followed calendar in its balloon, at the usual size and at the window's least size.
    void activiteitenkalender() {
        QVERIFY(naar(Zijbalkkeuze::activiteiten));
        QTRY_VERIFY(zichtbaar<Activiteiten>(u"activiteiten"_s));
        Activiteiten* lijst = zichtbaar<Activiteiten>(u"activiteiten"_s);
        const QList<Activiteit> eerder = administratie().activiteiten();
        const QList<Agenda> agendas = administratie().agendas();
        Agenda school;
        school.id = u"SCHOOL"_s;
        school.naam = u"Schoolkalender"_s;
        administratie().zetAgendas(agendas + QList<Agenda>{school});
        QList<Activiteit> drukte = eerder;
        const QDateTime dag = belgischeKalender().beginVanDag(vandaag()).addDays(2);
        for (int i = 1; i <= 6; ++i) {
            Activiteit a;
            a.id = u"DRUK"_s + QString::number(i);
            a.titel = u"Auditie "_s + QString::number(i);
            a.datum = dag.addSecs(3600 * (12 + i));
            a.schooljaar = Activiteit::schooljaarVan(a.datum);
            a.plaats = u"Concertzaal"_s;
            drukte.append(a);
        }
        Activiteit oudercontact;
        oudercontact.id = u"OUDERCONTACT"_s;
        oudercontact.titel = u"Oudercontact"_s;
        oudercontact.bron = u"SCHOOL"_s;
        oudercontact.datum = dag.addDays(1).addSecs(3600 * 18);
        oudercontact.schooljaar = Activiteit::schooljaarVan(oudercontact.datum);
        oudercontact.plaats = u"Refter"_s;
        drukte.append(oudercontact);
        administratie().zetActiviteiten(drukte);

        const auto kies = [lijst](Activiteitenweergave weergave) {
            if (!lijst->weergavepil()->isVisible())
                return false;
            const QRectF vak = lijst->weergavepil()->segmentvakken().value(int(weergave));
            QTest::mouseClick(lijst->weergavepil(), Qt::LeftButton, {}, vak.center().toPoint());
            return true;
        };
        QVERIFY(kies(Activiteitenweergave::maand));
        QTRY_VERIFY(zichtbaar<Activiteitenmaand>(u"activiteitenmaand"_s));
        auto* maand = zichtbaar<Activiteitenmaand>(u"activiteitenmaand"_s);
        auto* meer = maand->cel(dag.date())->findChild<QPushButton*>(u"meer"_s);
        QVERIFY(meer);
        QCOMPARE(meer->text(), u"+3"_s);
        const auto foto = [](const QString& naam) {
            if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
                return;
            QTest::qWait(100);
            afdruk(*venster(), naam);
        };
        // A popover is a window of its own: the whole screen shows it over the main window.
        const auto schermfoto = [](const QString& naam) {
            if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
                return;
            QTest::qWait(100);
            venster()->screen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam +
                                                    u".png"_s);
        };
        const QSize was = venster()->size();
        venster()->resize(1440, 900);
        foto(u"lesdag-activiteiten-maand"_s);
        QVERIFY(klik(meer));
        Ballon* alles = nullptr;
        QTRY_VERIFY((alles = zichtbaar<Ballon>(u"alles"_s)) != nullptr);
        QCOMPARE(alles->findChildren<Kalenderchip*>().size(), 6);
        schermfoto(u"lesdag-activiteiten-maand-alles"_s);
        alles->close();

        QVERIFY(kies(Activiteitenweergave::week));
        QTRY_VERIFY(zichtbaar<Activiteitenweek>(u"activiteitenweek"_s));
        QTRY_VERIFY(zichtbaar<Kalenderchip>(u"chip:OUDERCONTACT"_s));
        foto(u"lesdag-activiteiten-week"_s);
        QVERIFY(klik(zichtbaar<Kalenderchip>(u"chip:OUDERCONTACT"_s)));
        QTRY_VERIFY(zichtbaar<Afspraakballon>(u"afspraakballon"_s));
        schermfoto(u"lesdag-activiteiten-ballon"_s);
        zichtbaar<Afspraakballon>(u"afspraakballon"_s)->close();

        venster()->resize(1, 1);
        QTRY_VERIFY(venster()->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
        QTRY_VERIFY(lijst->schuif()->widget()->width() <= lijst->schuif()->viewport()->width());
        foto(u"lesdag-activiteiten-week-kleinste"_s);
        QVERIFY(kies(Activiteitenweergave::maand));
        QTRY_VERIFY(zichtbaar<Activiteitenmaand>(u"activiteitenmaand"_s));
        QTRY_VERIFY(lijst->schuif()->widget()->width() <= lijst->schuif()->viewport()->width());
        foto(u"lesdag-activiteiten-maand-kleinste"_s);
        venster()->resize(was);

        QVERIFY(kies(Activiteitenweergave::lijst));
        QTRY_VERIFY(!zichtbaar<Activiteitenmaand>(u"activiteitenmaand"_s));
        QCOMPARE(administratie().voorkeuren().tekst(u"activiteiten.weergave"_s), u"lijst"_s);
        administratie().zetActiviteiten(eerder);
        administratie().zetAgendas(agendas);
    }

    // At the window's least size and back: a long address on Emma's record and the ensemble's title
    // are cut off with "…" and whole in their tooltips, the view pill leaves "Rooster als PDF" free,
    // and the day list, narrowed by the small window, takes its width back when the window grows.
    void kleinsteVenster() {
        const QSize gewoon = venster()->size();
        const QString emma = m_leerlingen.value(u"Emma"_s);
        const QString adres = u"peeters.gezin.emma.en.lars@muziekacademie-voorbeeld.be"_s;
        toets(QKeySequence(Qt::CTRL | Qt::Key_4));
        QTRY_VERIFY(zichtbaar(u"rij:"_s + emma));
        QVERIFY(klik(zichtbaar(u"rij:"_s + emma)));
        QTRY_VERIFY(zichtbaar(u"leerlingfiche"_s));
        auto* splitser = scherm()->findChild<QSplitter*>();
        QVERIFY(splitser);
        const int lijstbreedte = splitser->sizes().value(1);
        QWidget* fiche = zichtbaar(u"leerlingfiche"_s);
        QVERIFY(klik(metTekst<QAbstractButton>(fiche, u"E-mailadres"_s)));
        QTRY_VERIFY(zichtbaar<QLineEdit>(u"waarde"_s));
        auto* veld = zichtbaar<QLineEdit>(u"waarde"_s);
        QTest::mouseClick(veld, Qt::LeftButton);
        typ(veld, adres);
        QTRY_VERIFY(administratie().leerlingMetId(emma)->emailcontacten().value(0).waarde == adres);
        veld->clearFocus();
        auto* afkapveld = qobject_cast<Afkapveld*>(veld);
        QVERIFY(afkapveld);
        QVERIFY2(afkapveld->getoond().endsWith(u'…'), qPrintable(afkapveld->getoond()));

        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        const int daglijstbreedte = splitser->sizes().value(1);
        QVERIFY(daglijstbreedte > 0);
        QVERIFY(kiesInDaglijst(Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s))));
        QTRY_VERIFY(qobject_cast<Groepslesblad*>(scherm()->detail()));
        // As small as the window goes: its page at its least size.
        venster()->resize(1, 1);
        QTRY_VERIFY(venster()->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
        auto* blad = qobject_cast<Groepslesblad*>(scherm()->detail());
        auto* titel = qobject_cast<Afkaplabel*>(blad->kop()->titel());
        QVERIFY(titel);
        QCOMPARE(titel->text(), m_groepsvak);
        QVERIFY(titel->getoond() == m_groepsvak || titel->getoond().endsWith(u'…'));
        QVERIFY(blad->rect().contains(QRect(titel->mapTo(blad, QPoint()), titel->size())));
        QTRY_VERIFY(blad->isVisible() && titel->isVisible());
        // The cards shrink or stack: none is cut at the sheet's right edge.
        auto* rol = blad->findChild<QScrollArea*>(u"groepslesbladrol"_s);
        QVERIFY(rol);
        QTRY_VERIFY2(rol->widget()->width() <= rol->viewport()->width(),
                     qPrintable(QString::number(rol->widget()->width())));
        afdruk(*venster(), u"lesdag-kleinste-groepsles"_s);

        toets(QKeySequence(Qt::CTRL | Qt::Key_2));
        QTRY_VERIFY(zichtbaar(u"weekrooster"_s) && zichtbaar(u"lesmomentpil"_s));
        const auto vak = [](QWidget* w) { return QRect(w->mapTo(venster(), QPoint()), w->size()); };
        QWidget* pdf = zichtbaar(u"roosterafdrukknop"_s);
        QVERIFY(pdf);
        QTRY_VERIFY(!vak(zichtbaar(u"lesmomentpil"_s)).intersects(vak(pdf)));
        // The bar above the timetable: every pill whole, or its text cut off with "…".
        QWidget* filterbalk = zichtbaar(u"filterbalk"_s);
        QVERIFY(filterbalk);
        for (Filterpil* pil : filterbalk->findChildren<Filterpil*>())
            if (pil->isVisible()) {
                QVERIFY2(pil->getoond() == pil->tekst() || pil->getoond().endsWith(u'…'),
                         qPrintable(pil->getoond()));
                QVERIFY(pil->width() >= qMin(pil->sizeHint().width(), pil->minimumWidth()));
            }
        for (QWidget* deel : filterbalk->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (deel->isVisible() && deel->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
                QVERIFY2(deel->width() >= deel->sizeHint().width(), deel->metaObject()->className());
        afdruk(*venster(), u"lesdag-kleinste-weekrooster"_s);

        // The record needs more room than the least window leaves: the list column gives way.
        toets(QKeySequence(Qt::CTRL | Qt::Key_4));
        QTRY_VERIFY(zichtbaar(u"rij:"_s + emma));
        QVERIFY(klik(zichtbaar(u"rij:"_s + emma)));
        QTRY_VERIFY(zichtbaar(u"leerlingfiche"_s));
        QTRY_VERIFY(splitser->sizes().value(1) < lijstbreedte);
        afdruk(*venster(), u"lesdag-kleinste-leerlingfiche"_s);
        venster()->resize(gewoon);
        QTRY_COMPARE(venster()->size(), gewoon);
        QTRY_COMPARE(splitser->sizes().value(1), lijstbreedte);
        afdruk(*venster(), u"lesdag-gegroeid-leerlingfiche"_s);
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        QTRY_COMPARE(splitser->sizes().value(1), daglijstbreedte);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The picture once the bars have settled.
            QTest::qWait(300);
            afdruk(*venster(), u"lesdag-gegroeid-daglijst"_s);
        }
    }

    // The year-plan page: a curriculum goal hidden from its menu, and an own goal written in the editor.
    void leerplandoelen() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QTRY_VERIFY(zichtbaar(u"pagina:jaarplannen"_s));
        QVERIFY(klik(zichtbaar(u"pagina:jaarplannen"_s)));
        QTRY_VERIFY(zichtbaar<Jaarplaninstellingen>(u"Jaarplaninstellingen"_s));
        auto* pagina = zichtbaar<Jaarplaninstellingen>(u"Jaarplaninstellingen"_s);
        Leerplandoelbeheer* kaart = pagina->doelkaart();
        QCOMPARE(kaart->graadkiezer()->currentText(), u"2de graad"_s);
        QVERIFY(kaart->aanpassingsregel()->text().startsWith(u"Je gebruikt de doelen"_s));
        QVERIFY(!kaart->doelrijen().isEmpty());
        QWidget* rij = kaart->doelrijen().first();
        const QString id = rij->objectName().mid(5);
        QMenu* menu = rij->findChild<QToolButton*>(u"doelmenu"_s)->menu();
        emit menu->aboutToShow();
        const QList<QAction*> acties = menu->actions();
        const auto verberg = std::find_if(acties.cbegin(), acties.cend(), [](QAction* a) {
            return a->text() == u"Verbergen in het jaarplan"_s;
        });
        QVERIFY(verberg != acties.cend());
        (*verberg)->trigger();
        QTRY_VERIFY(administratie().aanpassingVanDoel(id).verborgen);
        QTRY_VERIFY(
            kaart->aanpassingsregel()->text().startsWith(u"Je paste 1 doel aan of voegde het toe."_s));

        const QList<QAction*> menuacties = kaart->aanpassenmenu()->actions();
        menuacties.first()->trigger();
        QTRY_VERIFY(pagina->bewerker());
        Doelbewerker* bewerker = pagina->bewerker();
        QVERIFY(QTest::qWaitForWindowExposed(bewerker));
        QTest::keyClicks(bewerker->codeveld(), u"T2.1"_s);
        QTest::keyClicks(bewerker->tekstveld(), u"De leerlingen improviseren op een thema."_s);
        afdruk(*bewerker, u"lesdag-eigen-doel"_s);
        QVERIFY(klik(bewerker->bewaarknop()));
        QTRY_VERIFY(!pagina->bewerker());
        QTRY_COMPARE(pagina->doelmodel().eigenDoelen().size(), 1);
        QTRY_VERIFY(kaart->doelrij(pagina->doelmodel().eigenDoelen().first().id));
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The picture once the rebuilt rows have settled.
            QTest::qWait(300);
            afdruk(*venster(), u"lesdag-leerplandoelen"_s);
        }

        // A sample copied on the page becomes an own template and opens in its window.
        const qsizetype eigen = administratie().jaarplansjablonen().size();
        QVERIFY(klik(pagina->sjablonenkaart()->findChild<QAbstractButton*>(u"maakKopie"_s)));
        QTRY_COMPARE(administratie().jaarplansjablonen().size(), eigen + 1);
        QString kopie;
        for (const Jaarplansjabloon& s : administratie().jaarplansjablonen())
            if (s.naam == Jaarplansjabloon::voorbeelden().first().naam)
                kopie = s.id;
        QVERIFY(!kopie.isEmpty());
        QCOMPARE(m_app->werkplek().sjablonen.value(kopie).get(), &administratie());
        const auto sjabloonvenster = []() -> Sjabloonvenster* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<Sjabloonvenster*>(w); v && v->isVisible())
                    return v;
            return nullptr;
        };
        QTRY_VERIFY(sjabloonvenster());
        QPointer<Sjabloonvenster> apart = sjabloonvenster();
        QCOMPARE(apart->windowTitle(), u"Sjabloon \u00B7 "_s + Jaarplansjabloon::voorbeelden().first().naam);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The page with the copy among the own templates, in the window and at its least size.
            QWidget* hoofd = venster();
            hoofd->activateWindow();
            pagina->sjablonenkaart()->kaart()->setFocus();
            QTest::qWait(300);
            afdruk(*hoofd, u"lesdag-jaarplansjablonen"_s);
            const QSize maat = hoofd->size();
            hoofd->resize(hoofd->minimumSize());
            QTest::qWait(300);
            afdruk(*hoofd, u"lesdag-jaarplansjablonen-kleinst"_s);
            hoofd->resize(maat);
        }

        // In its window the teacher writes the template's note over the sample's and closes the window at
        // once: the note is stored all the same, and the window lets go of the store.
        apart->blad()->model().zetTab(Jaarplantab::notitie);
        apart->blad()->notitieveld()->selectAll();
        QTest::keyClicks(apart->blad()->notitieveld(), u"Eerst de ademhaling."_s);
        afdruk(*apart, u"lesdag-sjabloonvenster"_s);
        apart->close();
        QTRY_VERIFY(!apart);
        const auto notitieVan = [this, &kopie] {
            for (const Jaarplansjabloon& s : administratie().jaarplansjablonen())
                if (s.id == kopie)
                    return s.notitie;
            return QString();
        };
        QCOMPARE(notitieVan(), u"Eerst de ademhaling."_s);
        QVERIFY(!m_app->werkplek().sjablonen.contains(kopie));
    }

    // The parent-portal page: "Toegang geven" opens the access sheet of an academy until it closes.
    void ouderportaal() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QTRY_VERIFY(zichtbaar(u"pagina:ouderportaal"_s));
        QVERIFY(klik(zichtbaar(u"pagina:ouderportaal"_s)));
        QTRY_VERIFY(zichtbaar<Ouderportaalinstellingen>(u"Ouderportaalinstellingen"_s));
        auto* pagina = zichtbaar<Ouderportaalinstellingen>(u"Ouderportaalinstellingen"_s);
        if (pagina->toegangmenu()->isEnabled()) {
            emit pagina->toegangmenu()->aboutToShow();
            pagina->toegangmenu()->actions().first()->trigger();
        } else {
            QVERIFY(klik(pagina->toegangknop()));
        }
        QTRY_VERIFY(zichtbaar<Portaaltoegangblad>(u"portaaltoegangblad"_s));
        zichtbaar<Portaaltoegangblad>(u"portaaltoegangblad"_s)->accept();
        QTRY_VERIFY(!zichtbaar<Portaaltoegangblad>(u"portaaltoegangblad"_s));
        QTRY_VERIFY(!pagina->model().toegang());
    }

    // "Mijn account": the page shows the name given at the first start, and this computer starts asking
    // the code once the session has stored the switch.
    void mijnAccount() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QTRY_VERIFY(zichtbaar(u"pagina:mijnAccount"_s));
        QVERIFY(klik(zichtbaar(u"pagina:mijnAccount"_s)));
        QTRY_VERIFY(zichtbaar<MijnAccount>(u"MijnAccount"_s));
        auto* pagina = zichtbaar<MijnAccount>(u"MijnAccount"_s);
        QTRY_VERIFY(pagina->naamveld() && pagina->naamveld()->isVisible());
        QCOMPARE(pagina->naamveld()->text(), u"An"_s);
        // The hints card ends in the step plan's line, which says what the sidebar shows.
        QTRY_VERIFY(pagina->findChild<Stappenplanterug*>() &&
                    pagina->findChild<Stappenplanterug*>()->isVisible());
        auto* terug = pagina->findChild<Stappenplanterug*>();
        const bool kaart = scherm()->findChild<Stappenplankaart*>()->isVisible();
        QCOMPARE(terug->kaartZichtbaar(), kaart);
        QCOMPARE(terug->knop()->isEnabled(), !kaart);
        // The box is drawn anew at each change: a click on its mark, once it shows, as the teacher gives it.
        const auto vakKlaar = [pagina] {
            QCheckBox* vak = pagina->vinkje(Omgeving::mac);
            return vak && vak->isVisible() && vak->isEnabled();
        };
        const auto vink = [pagina] {
            QCheckBox* vak = pagina->vinkje(Omgeving::mac);
            QTest::mouseClick(vak, Qt::LeftButton, Qt::NoModifier, QPoint(8, vak->height() / 2));
        };
        QVERIFY(!pagina->vinkje(Omgeving::mac)->isChecked());
        QTRY_VERIFY(vakKlaar());
        vink();
        QTRY_VERIFY(m_app->sessie().status().leerkracht()->codeslotAan(Omgeving::mac));
        QTRY_VERIFY(vakKlaar() && pagina->vinkje(Omgeving::mac)->isChecked());
        vink();
        QTRY_VERIFY(!m_app->sessie().status().leerkracht()->codeslotAan(Omgeving::mac));
        QTRY_VERIFY(vakKlaar() && !pagina->vinkje(Omgeving::mac)->isChecked());
    }

    // The school-year page and the change of year: everyone enrolled for 2027–2028.
    void jaarovergang() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QTRY_VERIFY(zichtbaar(u"pagina:schooljaar"_s));
        QVERIFY(klik(zichtbaar(u"pagina:schooljaar"_s)));
        QTRY_VERIFY(zichtbaar(u"Schooljaarinstellingen"_s));
        QVERIFY(klik(zichtbaar(u"Schooljaarinstellingen"_s)->findChild<QAbstractButton*>(u"jaarovergang"_s)));
        QTRY_VERIFY(zichtbaar<Jaarovergang>(u"jaarovergang"_s));
        auto* blad = zichtbaar<Jaarovergang>(u"jaarovergang"_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QTRY_COMPARE(blad->inschrijfknop()->text(), u"Schrijf 5 leerlingen in"_s);
        QVERIFY(klik(blad->inschrijfknop()));
        QTRY_VERIFY(blad->resultaat() && blad->resultaat()->isVisible());
        QCOMPARE(blad->model().ingeschreven(), std::optional<qint64>(5));
        QVERIFY(klik(blad->sluitknop()));
        QTRY_VERIFY(!zichtbaar<Jaarovergang>(u"jaarovergang"_s));
        qsizetype volgend = 0;
        for (const Inschrijving& i : administratie().inschrijvingen())
            volgend += i.schooljaar == Schooljaar{2027} ? 1 : 0;
        QCOMPARE(volgend, 7);
    }

    // A pupil list dropped on the import sheet, previewed and taken in; "Klaar" shows the new pupil in
    // "Alle leerlingen".
    void leerlingenImporteren() {
        const QList<Inschrijving> alle = administratie().inschrijvingen();
        const auto voorbeeld = std::find_if(alle.cbegin(), alle.cend(), [this](const Inschrijving& i) {
            return i.leerjaar && i.doelgroep && administratie().leerlingMetId(i.leerlingId) &&
                   administratie().leerlingMetId(i.leerlingId)->academieId == m_academieId &&
                   i.schooljaar == administratie().schooljaar();
        });
        QVERIFY(voorbeeld != alle.cend());
        QFile lijst(m_map.filePath(u"nieuwe leerlingen.csv"_s));
        QVERIFY(lijst.open(QIODevice::WriteOnly));
        lijst.write((u"Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep\n"_s +
                     administratie().academieMetId(m_academieId)->naam + u";Verstraete;Roos;"_s +
                     voorbeeld->instrument + u';' + voorbeeld->leerjaar->tekst() + u';' +
                     *voorbeeld->doelgroep)
                        .toUtf8());
        lijst.close();
        const qsizetype voor = administratie().leerlingen().size();

        toets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
        QTRY_VERIFY(zichtbaar<Importscherm>(u"importscherm"_s));
        auto* blad = zichtbaar<Importscherm>(u"importscherm"_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(lijst.fileName())});
        QDragEnterEvent binnen(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(blad, &binnen);
        QVERIFY(binnen.isAccepted());
        QDropEvent val(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(blad, &val);
        QTRY_VERIFY(zichtbaar(u"kolomstap"_s));
        auto* verder = blad->findChild<QAbstractButton*>(u"verder"_s);
        QTRY_VERIFY(verder->isEnabled());
        QVERIFY(klik(verder));
        QTRY_VERIFY(zichtbaar(u"voorbeeldstap"_s));
        QTRY_COMPARE(verder->text(), u"1 aanmaken"_s);
        // One pupil to create, said so under its count.
        QTRY_VERIFY(blad->findChild<QWidget*>(u"tegel:nieuw"_s));
        QCOMPARE(blad->findChild<QWidget*>(u"tegel:nieuw"_s)->findChild<QLabel*>(u"ondertitel"_s)->text(),
                 u"nieuwe leerling"_s);
        afdrukMetBlad(*venster(), *blad, u"leerlingen-importeren-voorbeeld"_s);
        QTRY_VERIFY(verder->isEnabled());
        QVERIFY(klik(verder));
        QTRY_VERIFY(zichtbaar(u"gedaanstap"_s));
        QTRY_COMPARE(administratie().leerlingen().size(), voor + 1);
        const std::optional<QString> nieuw = blad->model()->gekozen();
        QVERIFY(nieuw);
        QCOMPARE(administratie().leerlingMetId(*nieuw)->volledigeNaam(), u"Roos Verstraete"_s);
        QVERIFY(klik(verder));
        QTRY_VERIFY(!zichtbaar<Importscherm>(u"importscherm"_s));
        QTRY_COMPARE(scherm()->model().stand().geselecteerdeLeerlingen, QSet<QString>{*nieuw});
        QCOMPARE(scherm()->model().stand().keuze, Zijbalkkeuze::alleLeerlingen);
    }

    // Everything closed, a new workspace on the same data: every record typed is there, and the window
    // opens as it was left: signed in, at its size, on today. The application quits with the planner
    // still open on next year.
    void opnieuwGestart() {
        toets(QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        const auto gesorteerd = [](auto lijst) {
            std::sort(lijst.begin(), lijst.end(), [](const auto& x, const auto& y) { return x.id < y.id; });
            return lijst;
        };
        const QList<Academie> academies = gesorteerd(administratie().academies());
        const QList<Leerling> leerlingen = gesorteerd(administratie().leerlingen());
        // A store opens on the school year of today: the records of 2026–2027 are compared.
        const auto ditJaar = [](auto lijst) {
            lijst.removeIf([](const auto& r) { return r.schooljaar != Schooljaar{2026}; });
            return lijst;
        };
        const QList<Inschrijving> inschrijvingen = gesorteerd(ditJaar(administratie().inschrijvingen()));
        const QList<Lesuur> lesuren = gesorteerd(ditJaar(administratie().lesuren()));
        const QList<Doelaanpassing> doelaanpassingen = gesorteerd(administratie().doelaanpassingen());
        QCOMPARE(doelaanpassingen.size(), 2);
        QList<Les> lessen;
        for (const Les& l : administratie().lessen())
            if (!l.lesinhoud.isEmpty() || !l.opdrachten.isEmpty() || l.afgelast || !l.afwezig.isEmpty())
                lessen << l;
        lessen = gesorteerd(lessen);
        const QDate dag(2026, 10, 14);
        const QString groep = Les::groepsinschrijvingId(m_lesuren.value(u"groep"_s));
        for (const QString& id : {lesId(inschrijving(u"Emma"_s, u"Piano"_s), dag),
                                  lesId(inschrijving(u"Emma"_s, u"Piano"_s), dag.addDays(-7)),
                                  lesId(inschrijving(u"Lars"_s, u"Piano"_s), dag), lesId(groep, dag)})
            QVERIFY2(std::any_of(lessen.cbegin(), lessen.cend(), [&](const Les& l) { return l.id == id; }),
                     qPrintable(id));
        // She leaves the window where she wants it: the next start opens it there, at that size.
        const QRect kader(60, 40, 1240, 800);
        venster()->setGeometry(kader);
        QTRY_COMPARE(venster()->geometry(), kader);

        QPointer<Hoofdvenster> oud = venster();
        toets(QKeySequence(Qt::CTRL | Qt::Key_3));
        QTRY_VERIFY(zichtbaar(u"lesmomentenlijst"_s));
        QVERIFY(klikZodra([] { return metTekst<QAbstractButton>(venster(), u"Voorlopig lesrooster"_s); }));
        QTRY_VERIFY(blad<Toewijzing>());
        QPointer<Toewijzing> planner = blad<Toewijzing>();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QVERIFY(klikZodra([&] { return metTekst<QAbstractButton>(planner, u"Naar volgend schooljaar"_s); }));
        QTRY_COMPARE(administratie().schooljaar(), Schooljaar{2027});
        QTRY_VERIFY(administratie().geladen());
        m_app.reset();
        QTRY_VERIFY(!oud);
        QTRY_VERIFY(vensters().isEmpty());

        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
        m_app->openHoofdvenster(std::nullopt);
        QTRY_VERIFY(venster());
        QVERIFY(QTest::qWaitForWindowExposed(venster()));
        QTRY_VERIFY(scherm());
        QTRY_VERIFY(administratie().geladen());
        QTRY_COMPARE(gesorteerd(administratie().academies()), academies);
        QCOMPARE(gesorteerd(administratie().leerlingen()), leerlingen);
        QCOMPARE(gesorteerd(ditJaar(administratie().inschrijvingen())), inschrijvingen);
        QCOMPARE(gesorteerd(ditJaar(administratie().lesuren())), lesuren);
        QTRY_COMPARE(gesorteerd(administratie().doelaanpassingen()), doelaanpassingen);
        for (const Les& l : std::as_const(lessen))
            QTRY_COMPARE(les(l.id), std::optional<Les>(l));

        QCOMPARE(venster()->geometry(), kader);
        QCOMPARE(scherm()->keuze(), std::optional(Zijbalkkeuze::vandaag));
        QTRY_VERIFY(daglijst());
        QCOMPARE(daglijst()->model().datum().date(), QDate(2026, 10, 14));
    }
};

QTEST_MAIN(LesdagTest)
#include "LesdagTest.moc"
