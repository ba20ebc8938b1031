// The parent-portal settings page offscreen: the scores question leaves the switch off after
// "Annuleer", the window's request opens the access sheet once the page shows, and the withdraw
// menu asks before anything changes. With PALVARO_AFDRUKMAP set it saves pictures of the page.
#include "../Ouderportaal/Portaalopstelling.h"

#include "Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Basis/Productsite.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Tarsendo/Instellingen/NaarGezochteKaart.h"
#include "Tarsendo/Instellingen/Ouderportaalinstellingen.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Ouderportaal/Portaaltoegangblad.h"

#include "Metatypen.h"
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sample school; a few pupils have portal access, one of them with two addresses, one family
// asked for no lesson mails.
void vulPortaalinstellingen(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    QList<Leerling> leerlingen = Voorbeeld::leerlingen();
    int metToegang = 0;
    for (Leerling& l : leerlingen) {
        if (l.mailcontacten().isEmpty() || metToegang == 4)
            continue;
        for (Contactgegeven& c : l.contact)
            if (c.soort == Contactgegeven::Soort::email) {
                c.portaal = true;
                c.portaalUitgenodigd = metToegang % 2 ? std::optional(portaalEerder) : std::nullopt;
            }
        if (metToegang == 0)
            l.contact.append(
                portaalcontact(u"extra"_s, u"papa."_s + l.mailcontacten().first().waarde, portaalEerder));
        ++metToegang;
    }
    a.zetLeerlingen(leerlingen);
    const QString adres = a.leerlingen().first().mailcontacten().first().waarde;
    a.zetOuderkeuzes({Ouderkeuze::maak({}, adres, {}, true, {})});
}

QAbstractButton* knopMet(QMessageBox* vraag, const QString& tekst) {
    for (QAbstractButton* knop : vraag->buttons())
        if (knop->text() == tekst)
            return knop;
    return nullptr;
}

} // namespace

class OuderportaalinstellingenTest : public QObject {
    Q_OBJECT

private slots:
    // Where no site serves the portal, no text on the page names its address, also before anyone is
    // invited; the invitation's button says that its link opens nothing yet. Without a cloud account
    // the page says families sign in and write only with one, and that the invitation goes to the
    // outbox.
    void zonderSite_data() {
        QTest::addColumn<std::optional<QString>>("reden");
        QTest::addColumn<bool>("uitgenodigd");
        const std::optional<QString> geenSite(
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s);
        QTest::newRow("met site, niemand") << std::optional<QString>() << false;
        QTest::newRow("met site, leerlingen") << std::optional<QString>() << true;
        QTest::newRow("zonder site, niemand") << geenSite << false;
        QTest::newRow("zonder site, leerlingen") << geenSite << true;
    }
    void zonderSite() {
        QFETCH(std::optional<QString>, reden);
        QFETCH(bool, uitgenodigd);
        Portaalwinkel w;
        w.delen->geenSite = reden;
        if (reden)
            w.delen->reden = u"versturen kan pas met een cloudaccount"_s;
        if (uitgenodigd)
            vulPortaalinstellingen(w.a);
        else
            w.a.zetAcademies(Voorbeeld::academies());
        Ouderportaalinstellingen pagina(w.a);
        pagina.resize(900, 800);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        auto* uitnodigen = pagina.findChild<Pilknop*>(u"uitnodigen"_s);
        QVERIFY(uitnodigen);
        QCOMPARE(uitnodigen->isVisible(), uitgenodigd);
        QCOMPARE(pagina.findChild<QLabel*>(u"leeg"_s)->isVisible(), !uitgenodigd);

        const QString adres = Productsite::portaaladres();
        QCOMPARE(pagina.findChild<QLabel*>(u"ondertitel"_s)->text(),
                 reden
                     ? u"Wat leerlingen en ouders op het ouderportaal zien. Zonder cloudaccount staat het "_s
                       u"portaal niet online."_s
                     : u"Wat leerlingen en ouders online zien op "_s + adres + u'.');
        QStringList zichtbaar;
        for (const QLabel* label : pagina.findChildren<QLabel*>())
            if (label->isVisible())
                zichtbaar.append(label->text());
        QCOMPARE(zichtbaar.join(u'\n').contains(adres), !reden);
        const auto toont = [&](const QString& begin) {
            return std::ranges::any_of(zichtbaar, [&](const QString& t) { return t.startsWith(begin); });
        };
        QVERIFY(toont(reden ? u"Met een cloudaccount melden ouders zich aan met hun e-mailadres"_s
                            : u"Ouders melden zich aan met hun e-mailadres"_s));
        QVERIFY(toont(reden ? u"Met een cloudaccount kunnen leerlingen en ouders je via het ouderportaal"_s
                            : u"Leerlingen en ouders kunnen je via het ouderportaal"_s));
        if (uitgenodigd)
            QVERIFY(toont(
                reden ? u"Per adres komt er een mail in het postvak met de link naar het portaal en hoe "
                        u"je je aanmeldt: versturen kan pas met een cloudaccount."_s
                      : u"Elk adres krijgt een eigen mail met de link naar het portaal"_s));

        auto* regel = pagina.findChild<QLabel*>(u"linkregel"_s);
        QCOMPARE(regel != nullptr, reden.has_value());
        if (regel) {
            QCOMPARE(regel->text(), *reden);
            QCOMPARE(regel->isVisible(), uitgenodigd);
            afdruk(pagina, uitgenodigd ? u"ouderportaalinstellingen-zonder-site"_s
                                       : u"ouderportaalinstellingen-zonder-site-niemand"_s);
        }
    }

    // Switching on asks; "Annuleer" leaves the switch off and nothing stored, "Deel ze" turns it on.
    void partiturenVragen() {
        Portaalwinkel w;
        Ouderportaalinstellingen pagina(w.a);
        pagina.resize(900, 800);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        QTest::mouseClick(pagina.partituurschakelaar(), Qt::LeftButton);
        QMessageBox* vraag = pagina.partituurvraag();
        QVERIFY(vraag);
        QCOMPARE(vraag->text(), u"Partituren delen?"_s);
        QVERIFY(!pagina.partituurschakelaar()->isChecked());
        knopMet(vraag, u"Annuleer"_s)->click();
        QTRY_VERIFY(!pagina.model().partiturenVragen());
        QVERIFY(!pagina.partituurschakelaar()->isChecked());
        QVERIFY(!w.a.ouderportaalPartituren());

        QTest::mouseClick(pagina.partituurschakelaar(), Qt::LeftButton);
        QTRY_VERIFY(pagina.partituurvraag());
        knopMet(pagina.partituurvraag(), u"Deel ze"_s)->click();
        QTRY_VERIFY(pagina.partituurschakelaar()->isChecked());
        QVERIFY(w.a.ouderportaalPartituren());

        // Off at once, without a question.
        QTest::mouseClick(pagina.partituurschakelaar(), Qt::LeftButton);
        QVERIFY(!w.a.ouderportaalPartituren());
        QVERIFY(!pagina.model().partiturenVragen());
        QVERIFY(!pagina.partituurschakelaar()->isChecked());
    }

    // A request set before the page shows opens the access sheet for that academy once it shows.
    void toegangVoorHetTonen() {
        Portaalwinkel w;
        vulPortaalinstellingen(w.a);
        std::optional<QString> verzoek = Voorbeeld::tweedeAcademieId;
        Ouderportaalinstellingen pagina(w.a,
                                        {[&verzoek] { return verzoek; }, [&verzoek] { verzoek.reset(); }});
        QVERIFY(!pagina.toegangblad());
        pagina.resize(900, 800);
        pagina.show();
        QTRY_VERIFY(pagina.toegangblad());
        QVERIFY(!verzoek);
        auto* blad = qobject_cast<Portaaltoegangblad*>(pagina.toegangblad());
        QCOMPARE(blad->model().academieId(), std::optional(Voorbeeld::tweedeAcademieId));
        blad->reject();
        QTRY_VERIFY(!pagina.model().toegang());
    }

    // The page with pupils, the withdraw menu of a pupil with two addresses, the question it asks,
    // the found card, and the empty list.
    void pagina() {
        Portaalwinkel w;
        vulPortaalinstellingen(w.a);
        Ouderportaalinstellingen pagina(w.a);
        pagina.resize(900, 900);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        QTest::qWait(50);
        afdruk(pagina, u"ouderportaal"_s);
        QCOMPARE(pagina.findChild<QLabel*>(u"aantal"_s)->text(), u"4 leerlingen"_s);
        QVERIFY(!pagina.findChild<QLabel*>(u"leeg"_s)->isVisible());
        QVERIFY(pagina.toegangmenu()->isEnabled());

        const QList<OuderportaalinstellingenModel::Rij> rijen = pagina.model().rijen();
        int twee = -1;
        for (int i = 0; i < rijen.size(); ++i) {
            QCOMPARE(pagina.intrekmenu(i) != nullptr, rijen[i].adressen.size() > 1);
            if (rijen[i].adressen.size() > 1)
                twee = i;
        }
        QVERIFY(twee >= 0);
        QMenu* menu = pagina.intrekmenu(twee);
        QTest::mouseClick(pagina.intrekknoppen().at(twee), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(50);
        afdruk(*menu, u"ouderportaal-intrekmenu"_s);
        const QList<QAction*> acties = menu->actions();
        QCOMPARE(acties.first()->text(), u"Allemaal"_s);
        QVERIFY(acties.at(1)->isSeparator());
        QCOMPARE(acties.size(), 4);
        menu->hide();
        const QString id = rijen[twee].id;
        const QList<Contactgegeven> voor = w.a.leerlingMetId(id)->contact;
        acties.first()->trigger();
        QVERIFY(pagina.intrekvraag().verwijdering());
        QVERIFY(pagina.intrekvraag().titel().startsWith(u"De toegang van alle adressen van "_s));
        pagina.intrekvraag().annuleer();
        QCOMPARE(w.a.leerlingMetId(id)->contact, voor);

        // At a small detail column the found card is scrolled into view.
        pagina.resize(560, 520);
        NepWekker wekker;
        NaarGezochteKaart naar(
            &pagina, [] {}, wekker);
        naar.zetGezocht(u"ouderportaal.toegang"_s);
        wekker.verzet(NaarGezochteKaart::wachtVoorScrollen);
        QTest::qWait(400);
        afdruk(pagina, u"ouderportaal-gevonden"_s);

        w.a.zetLeerlingen({});
        QTRY_VERIFY(pagina.findChild<QLabel*>(u"leeg"_s)->isVisible());
        QCOMPARE(pagina.findChild<QLabel*>(u"aantal"_s)->text(), u"0 leerlingen"_s);
        QTest::qWait(50);
        afdruk(pagina, u"ouderportaal-leeg"_s);
    }
};

QTEST_MAIN(OuderportaalinstellingenTest)
#include "OuderportaalinstellingenTest.moc"
