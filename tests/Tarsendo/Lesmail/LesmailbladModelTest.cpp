// The lesson mail composer without a window: what it ticks when it opens, the links it makes and
// withdraws, who gets the mail, and what each way out leaves behind.
#include "Tarsendo/Lesmail/LesmailbladModel.h"

#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Ouderportaal/Mailkop.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QCoro/QCoroSignal>
#include <QTest>

using namespace Qt::StringLiterals;

// Holds a drawing until the test lets it through.
class Sluis : public QObject {
    Q_OBJECT

signals:
    // Only a coroutine already waiting is woken. An emission before the drawing is asked for is
    // lost, and that drawing would keep waiting.
    void open();
};

namespace {

// Keeps the share links written and serves them back.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // A log of writes, not a table by id: a link that is made and later withdrawn appears twice,
    // the second time with ingetrokken set. The tests compare those two groups.
    QList<Deellink> bewaard;
    // Separate from bewaard: a write does not change what a read returns, so a test that expects a
    // changed list after a reload puts it here itself.
    QList<Deellink> opgeslagen;
    // Tells a real reload from an answer out of a cache, which would leave the number as it was.
    int lezingen = 0;

    QCoro::Task<> bewaarDeellink(Deellink link) override {
        bewaard.append(link);
        co_return;
    }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        ++lezingen;
        QList<Deellink> uit = opgeslagen;
        co_return uit;
    }
};

// Forms link addresses (as many as it is told) and remembers the lesson mails handed to it.
class Maildienst : public GeenDeeldienst {
public:
    // Mutable because the address is asked for through a const method that still has to count
    // down.
    mutable int adressenOver = -1; // how many addresses it still forms; -1 without end
    // One entry for each mail handed over, while linkIds below keeps only those of the last one.
    QList<QStringList> verstuurd;
    QStringList linkIds;
    std::optional<QString> geenSite; // why no page of a link opens

    std::optional<QString> linkreden() const override { return geenSite; }

    // With adressenOver at 1 the first call forms an address and brings the count to 0, and the
    // second returns nothing. At -1 neither branch applies and the supply does not run out.
    std::optional<QUrl> deellinkadres(const QString& id) const override {
        if (adressenOver == 0)
            return std::nullopt;
        if (adressenOver > 0)
            --adressenOver;
        return QUrl(u"https://palvaro.test/p/"_s + id);
    }
    QCoro::Task<Antwoord> stuurLesmail(QStringList naar, QString, QString, QStringList ids, bool,
                                       std::optional<QString>, Voortgang) override {
        verstuurd.append(naar);
        linkIds = ids;
        // Answers success at once, so a send that reaches this service does not fail on it.
        co_return Antwoord::vertrokken();
    }
};

// The waiting comes before the outcome, so a drawing can also fail late. Both arguments are copied
// into the coroutine when it starts; changing tekeningLukt afterwards does not affect a drawing
// already under way.
QCoro::Task<std::optional<QByteArray>> beeldVan(bool lukt, Sluis* sluis) {
    if (sluis)
        co_await qCoro(sluis, &Sluis::open);
    if (!lukt)
        co_return std::nullopt;
    co_return QByteArray("png");
}

// The store, files and share service are kept under their concrete types, so a test can look
// inside them after the Administratie has used them. The model is declared after staat and a,
// which it works on, and is therefore destroyed before them.
struct Mailopstelling {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    std::shared_ptr<Nepbestandsopslag> bestanden = std::make_shared<Nepbestandsopslag>(o.g);
    std::shared_ptr<Maildienst> delen = std::make_shared<Maildienst>();
    Administratie a{bewaarplaats,
                    record<Leerkracht>([](Leerkracht& l) { l.id = u"T1"_s; }),
                    bestanden,
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
    std::unique_ptr<Lesbladstaat> staat;
    std::unique_ptr<LesmailbladModel> model;
    // Read when a drawing is requested, like sluis, so a test may still set it after open().
    bool tekeningLukt = true;
    Sluis* sluis = nullptr;
    QStringList berichten;
    // Counts the calls to the closing callback, so a sheet that closed twice would show as well.
    int gesloten = 0;
    // The answer of the callback that opens an address; false plays a computer where nothing takes
    // the mailto link.
    bool mailprogramma = true;
    QList<QUrl> geopend;

    // Ann (P1) with two mail contacts; a lesson with assignments, two recordings, a drawing and a
    // score of work W1.
    Mailopstelling() {
        Leerling ann = leerling(u"P1"_s, u"A1"_s);
        ann.contact = {
            contactgegeven(u"C1"_s, Contactgegeven::Soort::email, u"mama@x.be"_s, false, u"Mama"_s),
            contactgegeven(u"C2"_s, Contactgegeven::Soort::email, u"papa@x.be"_s, false, u"Papa"_s)};
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({ann});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Werk werk;
        werk.id = u"W1"_s;
        werk.titel = u"Menuet"_s;
        // The file is what makes this work usable as a score; a work without one is refused, as
        // partituurToevoegen shows.
        Werk::Bestand bestand;
        bestand.id = u"B1"_s;
        bestand.naam = u"menuet.pdf"_s;
        bestand.opslagPad = u"leerkrachten/T1/werken/W1/B1.pdf"_s;
        werk.bestanden = {bestand};
        a.zetWerken({werk});
        a.zetGeladen(true);
    }

    // Without pieces the lesson still has its content line, which by itself is not enough to make
    // a mail.
    Les lesMet(bool stukken) const {
        Les l;
        l.id = u"L1"_s;
        l.inschrijvingId = u"I1"_s;
        l.schooljaar = Schooljaar{2025};
        l.datum = dagInBrussel(2025, 10, 14);
        l.lesinhoud = u"Toonladders"_s;
        if (stukken) {
            l.opdrachten = u"Menuet maat 1–8"_s;
            l.opnames = {Les::Opname{u"O1"_s, 30, dagInBrussel(2025, 10, 14), u"Eerste"_s, u"audio/mp4"_s},
                         Les::Opname{u"O2"_s, 40, dagInBrussel(2025, 10, 14), u"Tweede"_s, u"audio/mp4"_s}};
            l.tekeningIds = {u"T1"_s};
            l.werkIds = {u"W1"_s};
        }
        return l;
    }

    // The lesson is given to the sheet's copy only and not to the Administratie, so a.lessen()
    // starts empty and a lesson found there later was put there by the model's work. The returned
    // reference holds until the model is replaced or reset.
    LesmailbladModel& open(bool stukken = true) {
        staat = std::make_unique<Lesbladstaat>(a, u"I1"_s, dagInBrussel(2025, 10, 14), lesMet(stukken));
        model = std::make_unique<LesmailbladModel>(
            a, inschrijving(u"I1"_s, u"P1"_s), *staat,
            [this](QString) { return beeldVan(tekeningLukt, sluis); },
            [this](const QString& tekst) { berichten.append(tekst); }, [this] { ++gesloten; },
            [this](const QUrl& adres) {
                geopend.append(adres);
                return mailprogramma;
            },
            o.klok);
        // Waits for the opening choice, so every test starts with the ticks in place and the
        // earlier links read.
        wacht(model->beginKeuze());
        return *model;
    }

    // The counter moves only when the kind matches, because && stops before n++ otherwise. For
    // recordings, welk 0 gives O1 and welk 1 gives O2, whatever other pieces stand between them.
    QString stukId(Lesmailstuk::Soort soort, int welk = 0) const {
        int n = 0;
        for (const Lesmailstuk& stuk : model->stukken())
            if (stuk.soort == soort && n++ == welk)
                return stuk.id;
        // An empty id means there is no such piece; a test that depends on one can check for it,
        // as opening() does.
        return {};
    }
};

} // namespace

class LesmailbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // The assignments and the scores start ticked, recordings and drawings not; the lesson-mail
    // contacts are ticked; a score goes as a link and needs the preparation.
    void opening() {
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        const QString partituur = m.stukId(Lesmailstuk::Soort::partituur);
        QVERIFY(!partituur.isEmpty());
        QCOMPARE(model.gekozen(), (QSet<QString>{Lesmailstuk::opdrachtenId, partituur}));
        QCOMPARE(model.adressen(), (QSet<QString>{u"mama@x.be"_s, u"papa@x.be"_s}));
        QCOMPARE(model.ondertitel(), u"Ann Peeters · dinsdag 14 oktober"_s);
        // The ticked score is what holds the mail back here: it needs a link and none has been
        // made yet.
        QVERIFY(!model.linksKlaar());
        QVERIFY(!model.kanVersturen());
        QCOMPARE(model.klaarzettekst(),
                 u"Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. "
                 u"Versturen doe je daarna zelf."_s);
        // Recording and score together make the 2 in the text. The assignments are ticked too but
        // need no link, so they stay out of the count.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::opname), true);
        QVERIFY(model.klaarzettekst().startsWith(u"Maakt de links naar de 2 gekozen stukken, "_s));

        // Only the assignments: ready at once.
        model.zetGekozen(partituur, false);
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::opname), false);
        QVERIFY(model.linksKlaar());
        QVERIFY(model.kanVersturen());
        QVERIFY(model.toontVoorbeeldknop());
    }

    // Links for every chosen piece, drawings stored as an image first; the mail lists them and
    // expires with the earliest; any change of the choice empties them, ticking an address does not.
    void zetKlaar() {
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        // The score was ticked already, so two pieces need a link; the assignments go in the text
        // and make none.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), true);
        wacht(model.zetKlaar());
        // Compared as text, so that a failure prints the message of the model instead of a bare
        // false.
        QCOMPARE(model.fout().value_or(QString()), QString());
        QCOMPARE(model.gemaakteLinks().size(), 2);
        QCOMPARE(model.verwijzingen().size(), 2);
        QVERIFY(model.linksKlaar());
        QVERIFY(model.kanVersturen());
        QVERIFY(m.bestanden->bestanden.keys().join(u' ').contains(u"T1"_s));
        const Lesmail mail = model.lesmail();
        QCOMPARE(mail.links, model.verwijzingen());
        // An exact comparison is possible because the links are made on the fixture's clock, which
        // is also the one read here.
        QCOMPARE(mail.vervaltOp, m.o.klok.nu().addSecs(Deellink::geldigheidsduur));
        QVERIFY(mail.tekst().contains(u"https://palvaro.test/p/"_s + model.gemaakteLinks().first().id));

        // An address says nothing about which pieces go along, so the links made for them stay
        // valid.
        model.zetAdres(u"papa@x.be"_s, false);
        QCOMPARE(model.verwijzingen().size(), 2);
        // Both links disappear, also the one for the score that is still ticked, so the mail has
        // to be prepared again and has no expiry until then.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), false);
        QVERIFY(model.verwijzingen().isEmpty());
        QVERIFY(model.gemaakteLinks().isEmpty());
        QCOMPARE(model.lesmail().vervaltOp, std::nullopt);
        QVERIFY(!model.linksKlaar());
    }

    // What the mail says of the chosen pieces, with and without a web site: without one (no cloud
    // account) nothing is prepared, no link or drawing image is made, the mail names each piece without an
    // address, leaves out how long links last and the portal note, and the sheet says why.
    void stukkenMetEnZonderSite_data() {
        QTest::addColumn<bool>("site");
        QTest::newRow("met site") << true;
        QTest::newRow("zonder site") << false;
    }
    void stukkenMetEnZonderSite() {
        QFETCH(bool, site);
        Mailopstelling m;
        // Set before the model opens, so even the opening choice is made without a site.
        if (!site)
            m.delen->geenSite =
                u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
        // The list is a copy, so it has to be set again after the change. The first contact gets
        // the portal, which is what lets the mail carry its PS when there is a site.
        QList<Leerling> leerlingen = m.a.leerlingen();
        leerlingen.first().contact.first().portaal = true;
        m.a.zetLeerlingen(leerlingen);
        LesmailbladModel& model = m.open();
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), true);
        // Without a site there is nothing to wait for, so the mail counts as ready although a
        // score and a drawing are ticked.
        QCOMPARE(model.linksKlaar(), !site);
        QCOMPARE(model.linkregel(), site ? std::nullopt : std::optional(MailbladModel::zonderLinkuitleg));
        // Called in both rows on purpose: without a site it has to end without an error and
        // without making anything.
        wacht(model.zetKlaar());
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(model.kanVersturen());
        // With a site one write for the score and one for the drawing. More writes would mean a
        // link was also withdrawn or made twice.
        QCOMPARE(m.bewaarplaats->bewaard.size(), site ? 2 : 0);
        QCOMPARE(m.bestanden->bestanden.isEmpty(), !site);
        const QString tekst = model.lesmail().tekst();
        QCOMPARE(tekst.contains(u"https://"_s), site);
        QCOMPARE(tekst.contains(u"Deze links blijven geldig"_s), site);
        QCOMPARE(tekst.contains(u"PS: Alle lessen"_s), site);
        QCOMPARE(tekst.contains(u"Uit de les van 14 oktober stuur ik ook mee:\n"_s), site);
        QStringList genoemd;
        // The expected lines are built from the model's own pieces, a bullet with the title, a
        // dash and the description. The pieces are still listed without a site, hence the count of
        // 2 for both rows.
        for (const Lesmailstuk& stuk : model.teMaken())
            genoemd.append(u"\u2022 "_s + stuk.deelstuk->titel + u" \u2014 "_s + stuk.deelstuk->omschrijving);
        QCOMPARE(genoemd.size(), 2);
        if (!site)
            QVERIFY2(tekst.contains(u"Uit de les van 14 oktober:\n"_s + genoemd.join(u'\n') + u"\n\n"_s),
                     qPrintable(tekst));
        // The preview, and further down the mail recorded on the lesson, must hold the very text
        // compared here; otherwise the teacher would be shown something other than what went out.
        QCOMPARE(model.voorbeeld().tekst, tekst);

        model.verstuur();
        QTRY_COMPARE(m.delen->verstuurd.size(), 1);
        QCOMPARE(m.delen->linkIds.size(), site ? 2 : 0);
        QTRY_COMPARE(m.a.lessen().size(), 1);
        // value(0) gives an empty entry when no mail was recorded, so the test then fails on the
        // text instead of reading past the end of the list.
        QCOMPARE(m.a.lessen().first().mails.value(0).tekst, tekst);
    }

    // The flag picks which step fails: the image of the drawing, or the address of the score's
    // link.
    void zetKlaarMislukt_data() {
        QTest::addColumn<bool>("tekening");
        QTest::addColumn<QString>("fout");
        QTest::newRow("geen beeld") << true << u"Van “Tekening” kon geen beeld gemaakt worden."_s;
        QTest::newRow("geen adres") << false << u"Er kon geen link gemaakt worden voor “Menuet”."_s;
    }

    // A piece that fails stops the preparation with its message, keeps nothing, and the links made
    // before it are withdrawn again: nobody will get them.
    void zetKlaarMislukt() {
        QFETCH(bool, tekening);
        QFETCH(QString, fout);
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        // The recording is handled first and succeeds, so in both rows a link exists by the time
        // something fails. Without it the withdrawal would have nothing to do.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::opname), true);
        if (tekening) {
            m.tekeningLukt = false;
            model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), true);
        } else {
            // The recording comes before the score, whose link then gets no address.
            m.delen->adressenOver = 1;
        }
        wacht(model.zetKlaar());
        QCOMPARE(model.fout(), std::optional<QString>(fout));
        QVERIFY(model.gemaakteLinks().isEmpty());
        QVERIFY(model.verwijzingen().isEmpty());
        QVERIFY(!model.bezig());
        QStringList gemaakt;
        QStringList ingetrokken;
        // Withdrawing writes the same link again with its flag set, so sorting the log on that
        // flag gives the ids made and the ids withdrawn.
        for (const Deellink& link : std::as_const(m.bewaarplaats->bewaard))
            (link.ingetrokken ? ingetrokken : gemaakt).append(link.id);
        // With the failing drawing only the recording's link was written. With the failing address
        // the score's link counts too, because a link is stored before its address is asked for;
        // that makes 2, and both must be withdrawn.
        QCOMPARE(gemaakt.size(), tekening ? 1 : 2);
        QCOMPARE(ingetrokken, gemaakt);
    }

    // A preparation for a choice that changed meanwhile is thrown away, and its links withdrawn.
    void keuzeTijdensKlaarzetten() {
        Mailopstelling m;
        Sluis sluis;
        m.sluis = &sluis;
        LesmailbladModel& model = m.open();
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), true);
        // The preparation is now held at the drawing, and keeping the task lets the test wait for
        // its end after the choice has changed.
        QCoro::Task<> taak = model.zetKlaar();
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::opname), true);
        emit sluis.open();
        // A task can only be moved, so wacht takes it over; it must not be used after this.
        wacht(std::move(taak));
        QVERIFY(model.gemaakteLinks().isEmpty());
        QVERIFY(!model.linksKlaar());
        QVERIFY(!model.bezig());
        QStringList gemaakt;
        QStringList ingetrokken;
        for (const Deellink& link : std::as_const(m.bewaarplaats->bewaard))
            (link.ingetrokken ? ingetrokken : gemaakt).append(link.id);
        // Without this check two empty lists would be equal and the comparison below would pass
        // although nothing had been made.
        QVERIFY(!gemaakt.isEmpty());
        QCOMPARE(ingetrokken, gemaakt);
    }

    // In each row "uit" lists the contacts to untick, "extra" is the text typed, and "adressen" is
    // the result, including a typed text that is refused. An empty "weigering" means no address is
    // rejected, which is not yet the same as being able to send.
    void adressen_data() {
        QTest::addColumn<QStringList>("uit");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("adressen");
        QTest::addColumn<QString>("weigering");
        const QStringList beide{u"mama@x.be"_s, u"papa@x.be"_s};
        // Holds beide by reference, which is fine as long as it is called within this function, as
        // it is below.
        const auto met = [&beide](const QString& adres) { return beide + QStringList{adres}; };
        QTest::newRow("alle") << QStringList{} << QString() << beide << QString();
        // Spaces and the line break around the address are cut off before it is judged; a line
        // break in the middle, further down, is not forgiven.
        QTest::newRow("extra bijgesneden") << QStringList{u"papa@x.be"_s} << u"  oma@x.be\n"_s
                                           << QStringList{u"mama@x.be"_s, u"oma@x.be"_s} << QString();
        // The typed address equals a ticked one, so it is not added a second time.
        QTest::newRow("dubbel") << QStringList{} << u"mama@x.be"_s << beide << QString();
        // Duplicates are compared to the letter, so the same address with a capital counts as
        // another one and stays.
        QTest::newRow("andere hoofdletters") << QStringList{u"papa@x.be"_s} << u"Mama@x.be"_s
                                             << QStringList{u"mama@x.be"_s, u"Mama@x.be"_s} << QString();
        // Nobody is left, yet no address is wrong: the refusal is empty and the send is held back
        // for lack of a recipient.
        QTest::newRow("niemand") << beide << QString() << QStringList{} << QString();
        // A typed text that is no single address is named, and nothing goes.
        QTest::newRow("extra zonder apenstaart")
            << QStringList{} << u"oma"_s << met(u"oma"_s) << u"\u201Coma\u201D is geen geldig e-mailadres."_s;
        // In the message each of the two line-break characters has become a space, hence the
        // double space before Bcc; the quoted text stays on one line.
        QTest::newRow("extra met regeleinde en Bcc")
            << QStringList{} << u"a@x.be\r\nBcc: y@z.be"_s << met(u"a@x.be\r\nBcc: y@z.be"_s)
            << u"\u201Ca@x.be  Bcc: y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("extra, twee met een spatie")
            << QStringList{} << u"a@x.be y@z.be"_s << met(u"a@x.be y@z.be"_s)
            << u"\u201Ca@x.be y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("extra, twee met een komma")
            << QStringList{} << u"a@x.be, y@z.be"_s << met(u"a@x.be, y@z.be"_s)
            << u"\u201Ca@x.be, y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("extra met namen")
            << QStringList{} << u"Mama <a@x.be>, <y@z.be>"_s << met(u"Mama <a@x.be>, <y@z.be>"_s)
            << u"\u201CMama <a@x.be>, <y@z.be>\u201D is geen geldig e-mailadres."_s;
        // A single address in angle brackets is refused too: the field takes the bare address
        // only.
        QTest::newRow("extra tussen haken") << QStringList{} << u"<y@z.be>"_s << met(u"<y@z.be>"_s)
                                            << u"\u201C<y@z.be>\u201D is geen geldig e-mailadres."_s;
    }

    // Ticked contacts in contact order, then the extra address; nobody ticked, or an address that is
    // not one, disables the send and says why, before anything is sent.
    void adressen() {
        QFETCH(QStringList, uit);
        QFETCH(QString, extra);
        QFETCH(QStringList, adressen);
        QFETCH(QString, weigering);
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        // Leaves only the assignments, which need no link, so whether the mail can go depends on
        // the addresses alone.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::partituur), false);
        for (const QString& adres : uit)
            model.zetAdres(adres, false);
        model.zetExtraAdres(extra);
        // A refused text stays in the list and in the preview, so the teacher can see what the
        // message is about.
        QCOMPARE(model.gekozenAdressen(), adressen);
        QCOMPARE(model.voorbeeld().naar, adressen);
        QCOMPARE(model.adresfout(), weigering.isEmpty() ? std::nullopt : std::optional(weigering));
        QCOMPARE(model.kanVersturen(), !adressen.isEmpty() && weigering.isEmpty());
        // Two different reasons share this line: no recipient at all, or the text of the refusal.
        // When all is well it is empty.
        if (adressen.isEmpty())
            QCOMPARE(model.regeltekst(),
                     u"Vink minstens één adres aan om langs de server te kunnen versturen."_s);
        else
            QCOMPARE(model.regeltekst(), weigering);
        // The own mail program gets only what is one address.
        const std::optional<QUrl> mailto = model.mailtoLink();
        QVERIFY(mailto);
        QStringList goed = adressen;
        // Repeats the filter expected of the model. In the "niemand" row nothing is left, and the
        // link must still exist, with an empty recipient.
        goed.removeIf([](const QString& a) { return !Contactgegeven::isMailadres(a); });
        // Compared after decoding, since characters in an address may be percent-encoded inside
        // the link.
        QCOMPARE(mailto->path(QUrl::FullyDecoded), goed.join(u','));
        // Taken before the send, because sending can change the state that the answer is based on.
        const bool kan = model.kanVersturen();
        model.verstuur();
        // A send that is allowed is listed as soon as verstuur() returns, so no waiting is needed
        // to see that a refused one is not.
        QCOMPARE(m.a.mailverzendingen().isEmpty(), !kan);
    }

    // A contact value that holds more than one address is refused like a typed one.
    void contactMetTweeAdressen_data() {
        QTest::addColumn<QString>("waarde");
        QTest::newRow("regeleinde en Bcc") << u"mama@x.be\r\nBcc: y@z.be"_s;
        QTest::newRow("spatie") << u"mama@x.be y@z.be"_s;
        QTest::newRow("komma") << u"mama@x.be, y@z.be"_s;
        QTest::newRow("namen") << u"Mama <mama@x.be>, <y@z.be>"_s;
        // U+2028 separates lines without being a carriage return or line feed, so a check for only
        // those two would let it through.
        QTest::newRow("regelscheiding") << u"mama@x.be\u2028y@z.be"_s;
    }
    void contactMetTweeAdressen() {
        QFETCH(QString, waarde);
        Mailopstelling m;
        QList<Leerling> leerlingen = m.a.leerlingen();
        // The value goes straight into the pupil's data, so it reaches the mail as a ticked
        // contact and not through the extra field.
        leerlingen[0].contact[0].waarde = waarde;
        m.a.zetLeerlingen(leerlingen);
        LesmailbladModel& model = m.open();
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::partituur), false);
        // Ticked explicitly, so the test does not depend on whether the opening choice already
        // includes such a contact.
        model.zetAdres(waarde, true);
        QVERIFY(model.gekozenAdressen().contains(waarde));
        // The wording must be the one Mailkop gives for the same text, so both places refuse with
        // one message.
        QCOMPARE(model.adresfout(), Mailkop::adresfout(waarde));
        QVERIFY(model.adresfout().value_or(QString()).endsWith(u"\u201D is geen geldig e-mailadres."_s));
        QVERIFY(!model.kanVersturen());
        model.verstuur();
        QVERIFY(m.a.mailverzendingen().isEmpty());
        // Neither a pending send nor a mail at the service: the refusal comes before anything is
        // started.
        QVERIFY(m.delen->verstuurd.isEmpty());
    }

    // Every lesson-mail contact asked for none: nothing is ticked, each row and the rule say so.
    void geenLesmailGewenst() {
        Mailopstelling m;
        // Set before open(), because the contacts are ticked when the sheet opens. Both addresses
        // are covered; one contact left out would still be ticked.
        m.a.zetOuderkeuzes(
            {Ouderkeuze::maak(std::nullopt, u"mama@x.be"_s, std::nullopt, true, std::nullopt),
             Ouderkeuze::maak(std::nullopt, u"papa@x.be"_s, std::nullopt, true, std::nullopt)});
        LesmailbladModel& model = m.open();
        QVERIFY(model.adressen().isEmpty());
        // The label belongs to a contact in relation to a pupil, which is why the pupil's id goes
        // along.
        QCOMPARE(m.a.contactonderschrift(model.mailcontacten().first(), model.inschrijving().leerlingId),
                 u"Mama · Volgt de lessen online — kreeg liever geen lesmail"_s);
        QVERIFY(m.a.geenLesmailUitleg(model.leerling())
                    .value_or(QString())
                    .startsWith(u"Ann volgt de lessen op het ouderportaal"_s));
        QVERIFY(
            model.regeltekst().startsWith(u"De leerling volgt de lessen online en vroeg geen lesmails."_s));
    }

    // Nothing to send: the preview says so and only the preparation would help.
    void leeg() {
        Mailopstelling m;
        LesmailbladModel& model = m.open(false);
        QVERIFY(model.stukken().isEmpty());
        QVERIFY(!model.heeftInhoud());
        // True because no piece waits for a link. Sending is still refused, for lack of content,
        // so these two answers must not be taken for each other.
        QVERIFY(model.linksKlaar());
        QVERIFY(!model.kanVersturen());
        QVERIFY(!model.toontVoorbeeldknop());
        QCOMPARE(model.mailtoLink(), std::nullopt);
        QCOMPARE(model.voorbeeld().titel, u"Ann Peeters"_s);
    }

    // A score picked from the library joins the lesson through the sheet's copy and goes along; a
    // work without files changes nothing.
    void partituurToevoegen() {
        Mailopstelling m;
        LesmailbladModel& model = m.open(false);
        Werk leeg;
        leeg.id = u"W2"_s;
        leeg.titel = u"Zonder"_s;
        // The error names the work by its title, and the sheet's copy of the lesson must come out
        // unchanged.
        model.voegPartituurToe(leeg);
        QCOMPARE(model.fout(), std::optional<QString>(u"Bij “Zonder” staat geen partituur."_s));
        QVERIFY(m.staat->les().werkIds.isEmpty());

        model.voegPartituurToe(m.a.werken().first());
        // A successful addition also clears the error left by the refused work.
        QCOMPARE(model.fout(), std::nullopt);
        QCOMPARE(m.staat->les().werkIds, QStringList{u"W1"_s});
        QCOMPARE(model.stukken().size(), 1);
        QVERIFY(model.gekozen().contains(model.stukken().first().id));
        // The same work again does not give the lesson a second reference to it.
        model.voegPartituurToe(m.a.werken().first());
        QCOMPARE(m.staat->les().werkIds, QStringList{u"W1"_s});
    }

    // Own material lands in the store's lesson and in the sheet's copy, which keeps its own edits,
    // and goes along; a failed copy says why.
    void materiaalToevoegen() {
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        // An edit that exists only in the sheet's copy. Adding material also writes to the stored
        // lesson, and this text would be lost if that lesson simply replaced the copy.
        m.staat->wijzig([](Les& l) { l.lesinhoud = u"Nog niet bewaard"_s; });
        // The files of M2 and M1 are put where own material is kept; M9 further down gets none,
        // and that is what makes its copy fail.
        m.bestanden->bestanden.insert(m.bestanden->bijlagepad(u"eigen-materiaal"_s, u"M2"_s, u"pdf"_s),
                                      "pdf");
        m.bestanden->bestanden.insert(m.bestanden->tekeningpad(u"eigen-materiaal"_s, u"M1"_s), "inkt");
        const Materiaalstuk blad{u"M2"_s, u"Etude"_s, u"application/pdf"_s, {}, m.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(blad));
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(!model.haaltMateriaal());
        QCOMPARE(m.staat->les().bijlagen.size(), 1);
        // The id is read back from the lesson, since the attachment there is what has to be ticked
        // and not the material it came from.
        const QString bijlage = m.staat->les().bijlagen.first().id;
        QVERIFY(model.gekozen().contains(bijlage));
        QCOMPARE(m.staat->les().lesinhoud, u"Nog niet bewaard"_s);

        // The type "tekening" sends this piece to the lesson's drawings instead of its
        // attachments. The lesson had T1 already, so the count goes to 2 and the new one is last.
        const Materiaalstuk tekening{u"M1"_s, u"Ladder"_s, u"tekening"_s, {}, m.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(tekening));
        QCOMPARE(m.staat->les().tekeningIds.size(), 2);
        const QString nieuw = m.staat->les().tekeningIds.last();
        QCOMPARE(m.staat->les().tekeningnaam(nieuw), std::optional<QString>(u"Ladder"_s));
        QVERIFY(model.gekozen().contains(nieuw));
        QCOMPARE(m.staat->les().bijlagen.size(), 1);

        const Materiaalstuk weg{u"M9"_s, u"Weg"_s, u"application/pdf"_s, {}, m.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(weg));
        QCOMPARE(model.fout(), std::optional<QString>(u"\u201CWeg\u201D kon niet opgehaald worden."_s));
        // The failed piece leaves no half-made attachment behind; the one from M2 is still the
        // only one.
        QCOMPARE(m.staat->les().bijlagen.size(), 1);
    }

    // The message comes from the lesson and goes back onto it at every change.
    void bericht() {
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        // The message arrives on the lesson after the model was opened, so the model has to take
        // it over explicitly.
        m.staat->wijzig([](Les& l) { l.mailbericht = u"Eerder"_s; });
        model.neemBerichtOver();
        QCOMPARE(model.bericht(), u"Eerder"_s);
        // Taking over must not call the callback, since the text would then be written back to the
        // lesson it just came from.
        QVERIFY(m.berichten.isEmpty());
        model.zetBericht(u"Goed gewerkt"_s);
        QCOMPARE(m.berichten, QStringList{u"Goed gewerkt"_s});
        QCOMPARE(model.lesmail().bericht, u"Goed gewerkt"_s);
    }

    // Only the send through the server records the mail on the lesson; it closes the sheet.
    void verstuur() {
        Mailopstelling m;
        LesmailbladModel& model = m.open();
        wacht(model.zetKlaar());
        // Copied before the send, so the id the service received can be compared without relying
        // on what the model still holds.
        const QString linkId = model.gemaakteLinks().first().id;

        // Copying and opening the mail program come first on purpose: the checks after them show
        // that neither one registers a send or a mail on the lesson.
        QVERIFY(model.kopieer().startsWith(u"Dag Ann,"_s));
        QVERIFY(model.gekopieerd());
        model.openInMailprogramma();
        QCOMPARE(m.geopend.size(), 1);
        // The recipients follow the order of the contacts, so the first address in the link is
        // that of the first contact.
        QVERIFY(m.geopend.first().toString().startsWith(u"mailto:mama@x.be"_s));
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(m.a.mailverzendingen().isEmpty());
        // Either no lesson has been stored yet, or one without mails; both mean that nothing was
        // recorded.
        QVERIFY(m.a.lessen().isEmpty() || m.a.lessen().first().mails.isEmpty());

        model.verstuur();
        // The sheet closes within the call while the send goes on in the Administratie. That is
        // why the checks on the service and the lesson below have to wait.
        QCOMPARE(m.gesloten, 1);
        QCOMPARE(m.a.mailverzendingen().size(), 1);
        QCOMPARE(m.a.mailverzendingen().first()->onderwerp(), u"Mail over Ann"_s);
        QTRY_COMPARE(m.delen->verstuurd.size(), 1);
        QCOMPARE(m.delen->verstuurd.first(), (QStringList{u"mama@x.be"_s, u"papa@x.be"_s}));
        QCOMPARE(m.delen->linkIds, QStringList{linkId});
        // The lesson existed only in the sheet's copy; recording the mail puts it in the
        // Administratie, once and with a single mail.
        QTRY_COMPARE(m.a.lessen().size(), 1);
        QCOMPARE(m.a.lessen().first().mails.size(), 1);
    }

    // Without a mail program the teacher hears it.
    void geenMailprogramma() {
        Mailopstelling m;
        m.mailprogramma = false;
        LesmailbladModel& model = m.open();
        // With the score gone the mail needs no links, so the failing mail program is the only
        // thing left to report.
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::partituur), false);
        model.openInMailprogramma();
        QCOMPARE(model.fout(), std::optional<QString>(LesmailbladModel::geenMailprogramma));
    }

    // Earlier links with a recipient are listed; withdrawing one reloads the list past the cache.
    void intrekken() {
        Mailopstelling m;
        Deellink gestuurd;
        gestuurd.id = u"D1"_s;
        gestuurd.werkId = u"L1"_s;
        gestuurd.titel = u"Eerste"_s;
        gestuurd.naar = u"mama@x.be"_s;
        gestuurd.gemaaktOp = dagInBrussel(2025, 10, 10);
        gestuurd.vervaltOp = dagInBrussel(2025, 10, 17);
        Deellink zonder = gestuurd;
        zonder.id = u"D2"_s;
        // A link without a recipient was made but not mailed to anyone, so it must not appear
        // among the earlier ones.
        zonder.naar.reset();
        m.bewaarplaats->opgeslagen = {gestuurd, zonder};
        LesmailbladModel& model = m.open();
        QCOMPARE(model.eerdereVerstuurd(), QList<Deellink>{gestuurd});
        QCOMPARE(model.eerdereOndertitel(gestuurd), u"mama@x.be · 10 okt."_s);
        QVERIFY(model.werktNog(gestuurd));
        // The count is taken after opening, so the reads done by the opening itself do not blur
        // the comparison.
        const int lezingen = m.bewaarplaats->lezingen;

        Deellink ingetrokken = gestuurd;
        ingetrokken.ingetrokken = true;
        // The store does not carry writes over to its reads, so the withdrawn state is laid down
        // here for the reload to find.
        m.bewaarplaats->opgeslagen = {ingetrokken};
        wacht(model.trekIn(gestuurd));
        QCOMPARE(m.bewaarplaats->lezingen, lezingen + 1);
        // The written link equals the original apart from the flag; recipient and dates have to
        // survive the withdrawal.
        QCOMPARE(m.bewaarplaats->bewaard.last(), ingetrokken);
        QVERIFY(!model.werktNog(model.eerdereVerstuurd().first()));
        QVERIFY(!model.bezig());
        QCOMPARE(model.fout(), std::nullopt);
    }

    // A drawing that arrives after the sheet closed makes no link and touches nothing of it.
    void naSluiten() {
        Mailopstelling m;
        Sluis sluis;
        m.sluis = &sluis;
        LesmailbladModel& model = m.open();
        model.zetGekozen(m.stukId(Lesmailstuk::Soort::tekening), true);
        // The returned task is dropped, but the coroutine has already run up to the closed gate
        // and stays waiting there.
        model.zetKlaar();
        QVERIFY(model.bezig());
        // Destroys the model while its preparation is still suspended; what resumes after this may
        // no longer use any member of it.
        m.model.reset();
        emit sluis.open();
        // Gives work that was queued when the gate opened a chance to run, so the checks below do
        // not pass merely by being early.
        QCoreApplication::processEvents();
        QVERIFY(m.bewaarplaats->bewaard.isEmpty());
        QVERIFY(m.bestanden->bestanden.isEmpty());
    }
};

// No widget is involved, so an application without a graphical part is enough and the test needs
// no screen.
QTEST_GUILESS_MAIN(LesmailbladModelTest)
#include "LesmailbladModelTest.moc"
