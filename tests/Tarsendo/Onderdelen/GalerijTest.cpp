/*
 * Builds one window full of sample widgets with fixed texts and a fixed clock, and saves a picture
 * of it in the light and in the dark palette for judging by eye. That run checks only that the
 * palette took effect, the window appeared and the picture was written, so a changed look does not
 * make it fail. The palette has to be set before the window is built, because some colours are
 * read during construction. A separate test measures the geometry of the placeholder, with and
 * without a symbol.
 */
#include "../Afdruk.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Glasmenu.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A card of the gallery: a raised surface with a header.
class Kaart : public QWidget {
public:
    // The layout is installed on the card itself, so anything added later becomes a child of the
    // card and is deleted with it.
    Kaart(const QString& titel, const QString& symbool) {
        m_kolom = new QVBoxLayout(this);
        m_kolom->setContentsMargins(16, 14, 16, 16);
        m_kolom->setSpacing(12);
        m_kolom->addWidget(new Kaartkop(titel, symbool));
    }
    void voegToe(QWidget* w) { m_kolom->addWidget(w); }
    // Puts widgets side by side in a row of their own, below whatever the card already holds.
    void voegRijToe(const QList<QWidget*>& ws) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(8);
        for (auto* w : ws)
            rij->addWidget(w);
        // The stretch takes up the spare width, so the widgets stay together on the left and are
        // not pulled apart.
        rij->addStretch(1);
        m_kolom->addLayout(rij);
    }

protected:
    // A plain QWidget subclass gets no surface of its own, so the card paints one before its
    // children are drawn over it. The colours are fetched at every paint.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        Vorm::afgerond(schilder, rect(), 13, Palet::kaartvlak(), Palet::randlijn());
    }

private:
    // Owned by the card through Qt's parent link; kept here only to append to it.
    QVBoxLayout* m_kolom;
};

// The window's backdrop. The temporary painter lives until the end of the statement, so it is
// finished before the paint event returns.
class Achtergrond : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Palet::achtergrond()); }
};

// Returns a label without a parent; the caller must put it in a layout or a container that takes
// it over.
QLabel* waarde(const QString& tekst) {
    auto* l = new QLabel(tekst);
    l->setFont(Letters::body());
    return l;
}

// Draws a simple portrait in memory, so the gallery needs no image file.
QImage proefportret() {
    QImage beeld(120, 120, QImage::Format_RGB32);
    QPainter schilder(&beeld);
    QLinearGradient verloop(0, 0, 120, 120);
    verloop.setColorAt(0, QColor(0x88, 0xCC, 0xEE));
    verloop.setColorAt(1, QColor(0x33, 0x22, 0x88));
    schilder.fillRect(beeld.rect(), verloop);
    schilder.setBrush(QColor(0xF1, 0xD3, 0xB0));
    schilder.setPen(Qt::NoPen);
    schilder.drawEllipse(QPointF(60, 48), 22, 24);
    // Centred on the bottom edge, so only the upper half shows: from y = 82 (120 - 38) down to the
    // border.
    schilder.drawEllipse(QPointF(60, 120), 42, 38);
    return beeld;
}

// Returns the whole window as one tree that the caller owns. The preferences, the connection and
// the clock are handed on to widgets by reference, so they must outlive it.
QWidget* bouwGalerij(Voorkeuren& voorkeuren, Verbinding& verbinding, const Klok& klok) {
    auto* venster = new Achtergrond;
    venster->setFont(Letters::body());
    auto* hoofd = new QVBoxLayout(venster);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(new Bladkop(u"Onderdelen"_s, u"Alles waaruit de schermen gebouwd worden"_s));

    // Three columns by three rows. The form and the people card each span the first two rows, and
    // the lesson card spans the last two columns of the third, so a new card needs a free cell or
    // changed spans.
    auto* rooster = new QGridLayout;
    rooster->setContentsMargins(20, 18, 20, 18);
    rooster->setSpacing(16);
    hoofd->addLayout(rooster, 1);

    // Pills and search.
    auto* pillen = new Kaart(u"Zoeken en filteren"_s, u"magnifyingglass"_s);
    auto* zoek = new Zoekpil(u"Zoek op titel, componist of trefwoord"_s, true, false);
    zoek->setMinimumWidth(300);
    pillen->voegToe(zoek);
    const QList<Keuze> graden{
        {u"Alle"_s, QVariant()}, {u"Graad 1"_s, 1}, {u"Graad 2"_s, 2}, {u"Graad 3"_s, 3}};
    // The same filter twice: at its default, where it reads "Graad: Alle", and set to 2, where it
    // reads "Graad 2".
    pillen->voegRijToe({new Filterpil(u"Graad"_s, QVariant(), QVariant(), graden),
                        new Filterpil(u"Graad"_s, 2, QVariant(), graden), new Sterpil(false),
                        new Sterpil(true)});
    // Two academies are needed here: with one the filter would stay hidden and be missing from the
    // picture.
    pillen->voegRijToe(
        {new Academiefilter({{u"A1"_s, u"Academie Noord"_s, {}}, {u"A2"_s, u"Kunstacademie Zuid"_s, {}}},
                            u"A2"_s),
         new Keuzepil(u"Graad 2"_s), new Keuzepil(u"kies"_s, true, true)});
    const QList<Keuze> kanten{{u"Wat ik deel"_s, 0}, {u"Wat ik meelees"_s, 1}, {u"Verborgen"_s, 2}};
    pillen->voegRijToe({new Pilsegmenten(1, kanten)});
    rooster->addWidget(pillen, 0, 0);

    // Buttons.
    auto* knoppen = new Kaart(u"Knoppen"_s, u"plus"_s);
    // Each button names only the option it shows; the options left out keep their defaults.
    knoppen->voegRijToe({new Pilknop(u"Toevoegen"_s, u"plus"_s, {.gevuld = true}),
                         new Pilknop(u"Bewerken"_s, u"pencil"_s, {.sterkeRand = true}),
                         new Pilknop(u"Verwijderen"_s, u"trash"_s, {.rood = true})});
    // One pill is left unchecked and the next is checked, so both states stand next to each other.
    auto* uit = new Kiespil(u"Alleen actieve"_s);
    auto* aan = new Kiespil(u"Met foto"_s, u"camera.fill"_s);
    aan->setChecked(true);
    auto* glas = new Glasmenu(u"Toevoegen"_s, u"plus"_s, false);
    glas->voegToe(u"Leerling"_s, u"person"_s, [] {});
    knoppen->voegRijToe({uit, aan, glas, new Glasmenu(u"Agenda"_s, u"calendar"_s, true)});
    // The name differs from the text on the button. What goes into the row is the widget returned
    // by VraagtInternet::rond, not this button directly.
    auto* verwijder = new Merkknop(u"Maak aan"_s, true);
    knoppen->voegRijToe({new Merkknop(u"Doorgaan"_s, false), VraagtInternet::rond(verwijder, verbinding),
                         new Infoknop(voorkeuren, u"Wat je hier deelt, zien je collega's meteen."_s)});
    auto* merk = new Merklabel(u"person.fill"_s, u"Doorgaan met Google"_s, kleineMerkletters());
    knoppen->voegToe(merk);
    rooster->addWidget(knoppen, 1, 0);

    // A form.
    auto* form = new Kaart(u"Nieuw lesmoment"_s, u"clock"_s);
    auto* naam = new QLineEdit(u"Notenleer groep B"_s);
    // Frame and background are switched off so that only the surrounding Kader gives the field its
    // look.
    naam->setFrame(false);
    naam->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    form->voegToe(new Formregel(u"Naam"_s, new Kader(naam), false, true));
    // 16 x 3600 + 30 x 60 = 59,400 seconds after the start of the day, which is 16:30. Adding
    // seconds gives the clock time only on a day without a clock change, as this one is.
    const QDateTime moment =
        belgischeKalender().beginVanDag(QDate(2026, 12, 16)).addSecs(16 * 3600 + 30 * 60);
    auto* dag = new QWidget;
    auto* dagrij = new QHBoxLayout(dag);
    dagrij->setContentsMargins(0, 0, 0, 0);
    // The same moment twice, with the flag off and on, to show both forms of the field.
    dagrij->addWidget(new Datumveld(moment, false));
    dagrij->addWidget(new Datumveld(moment, true));
    dagrij->addStretch(1);
    form->voegToe(new Formregel(u"Dag en uur"_s, dag));
    // Starts without a value, next to the fields above that have one.
    form->voegToe(new Formregel(u"Tot"_s, new Optioneeldatumveld(std::nullopt, false, moment)));
    // Value 3 selects "Woensdag", which agrees with the date above: 16 December 2026 is a
    // Wednesday.
    form->voegToe(new Kiesveld(
        u"Weekdag"_s, {{u"Maandag"_s, 1}, {u"Dinsdag"_s, 2}, {u"Woensdag"_s, 3}, {u"Donderdag"_s, 4}}, 3));
    // Shows the error look on a field that holds nothing but a dash.
    form->voegToe(new Formregel(u"Lokaal"_s, new Kader(waarde(u"—"_s), {.fout = true}), true));
    auto* labels = new Veldenrij(120, 3);
    // The list of pairs lives for the whole loop, so the references l and w stay valid in the
    // body.
    for (const auto& [l, w] : {std::pair{u"Voornaam"_s, u"Anna"_s}, std::pair{u"Familienaam"_s, u"De Smet"_s},
                               std::pair{u"Leerjaar"_s, u"2.3"_s}}) {
        auto* veld = new QWidget;
        auto* kolom = new QVBoxLayout(veld);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(4);
        kolom->addWidget(new Veldlabel(l));
        kolom->addWidget(new Kader(waarde(w), {.strak = true}));
        labels->voegToe(veld);
    }
    form->voegToe(labels);
    form->voegToe(new Foutblok(u"Het wachtwoord is niet juist. Probeer het opnieuw of vraag een nieuw."_s));
    rooster->addWidget(form, 0, 1, 2, 1);

    // People and academies.
    auto* mensen = new Kaart(u"Leerlingen"_s, u"person.fill"_s);
    // Not placed in a layout; the card is given as its parent, so it is cleaned up together with
    // the avatar that uses it.
    auto* wissel = new Fotowissel(u"F1"_s, {}, mensen);
    auto* foto = new Fotoavatar(u"Anna De Smet"_s, 56, wissel);
    foto->zetBeeld(proefportret());
    auto* gekozen = new Avatar(u"Bram Peeters"_s, 44, true);
    // Mixes sizes and states: a photo, a selected avatar, plain ones, and two academy dots of
    // which only the second names a colour.
    mensen->voegRijToe({foto, gekozen, new Avatar(u"Chloë Maes"_s, 44), new Avatar(u""_s, 32),
                        new Academiestip(Academieschets{u"abc"_s, u"Noord"_s, {}}, 10),
                        new Academiestip(Academieschets{u"x"_s, u"Zuid"_s, u"#CC6677"_s}, 10)});
    auto* tabel = new Tabel;
    // The three rows differ in their optional parts: one with a status and a time, one without a
    // status but with a cancellation sign, and one without a second line.
    tabel->voegToe(new Tabelrij(u"Anna De Smet"_s, u"Piano · graad 2"_s,
                                Status{u"afwezig"_s, Palet::oranje()}, true, waarde(u"16:30"_s)));
    tabel->voegToe(new Tabelrij(u"Bram Peeters"_s, u"Viool · graad 1"_s, std::nullopt, false,
                                new Afgelastteken(u"ziek"_s)));
    tabel->voegToe(new Tabelrij(u"Chloë Maes"_s, std::nullopt, Status{u"nieuw"_s, Palet::accent()}, false));
    mensen->voegToe(tabel);
    mensen->voegRijToe(
        {new Jaarkaart(u"2025–2026"_s, u"2.2"_s, {u"Piano"_s, u"Notenleer"_s}, false),
         new Jaarkaart(u"2026–2027"_s, u"2.3"_s, {u"Piano"_s, u"Samenspel en kamermuziek"_s}, true)});
    mensen->voegToe(new Wegklikbarehint(
        voorkeuren, u"Rechtsklik op een les om ze te verplaatsen of afwezigheid te melden."_s,
        u"vandaag.rechtsklik"_s));
    rooster->addWidget(mensen, 0, 2, 2, 1);

    // Month picker and lesson fields.
    auto* maand = new Kaart(u"Dag kiezen"_s, u"calendar"_s);
    // The chosen day is the 18th while the clock stands on the 16th, so the chosen day and today
    // can be told apart in the picture.
    maand->voegToe(new Maandkiezer(belgischeKalender().beginVanDag(QDate(2026, 12, 18)), klok));
    rooster->addWidget(maand, 2, 0);

    auto* lessen = new Kaart(u"Lesblad"_s, u"doc.text"_s);
    // The first field has text and the second only a hint, so both looks appear in one pair. This
    // pair and the next share the preferences but use different keys, which keeps what they store
    // apart.
    lessen->voegToe(new Veldenpaar(
        {u"Wat deden we"_s,
         u"Toonladders in G en D, eerste deel van de sonatine."_s,
         u"music.note"_s,
         u"Wat er in de les gebeurde."_s,
         {},
         nullptr},
        {u"Huiswerk"_s, {}, u"book"_s, {}, u"Wat oefent de leerling tegen volgende week?"_s, nullptr}, true,
        Veldstijl::kaart, voorkeuren, u"tekstvak.lesblad.rij.inhoud"_s, 110));
    lessen->voegToe(
        new Veldenpaar({u"Op te volgen"_s, u"Polshouding"_s, u"eye.slash"_s, {}, {}, nullptr},
                       {u"Niet vergeten"_s, {}, u"info.circle"_s, {}, u"Iets voor volgende keer"_s, nullptr},
                       true, Veldstijl::rustig, voorkeuren, u"tekstvak.lesblad.rij.opmerkingen"_s, 60));
    rooster->addWidget(lessen, 2, 1, 1, 2);
    // Only these two columns take extra width. Column 0 keeps stretch 0, so it doesn't share in
    // the spare room while the others can grow.
    rooster->setColumnStretch(1, 1);
    rooster->setColumnStretch(2, 1);

    auto* links = new QWidget;
    auto* linksrij = new QHBoxLayout(links);
    linksrij->setContentsMargins(0, 0, 0, 0);
    linksrij->addWidget(new Kiespil(u"Week"_s));
    auto* balk = new Lesmomentbalk(links, true);
    // The callback is empty because the gallery only shows the question mark.
    balk->vraagteken()->zetHulp([] {});
    hoofd->addWidget(balk);
    hoofd->addWidget(new Bladvoet({new Bladknop(u"Verwijder"_s, false, true)},
                                  {new Bladknop(u"Annuleer"_s), new Bladknop(u"Bewaar"_s, true)}));
    return venster;
}

} // namespace

class GalerijTest : public QObject {
    Q_OBJECT

private slots:
    // Fusion draws from the application palette and looks alike on each platform, whereas a native
    // style may ignore the dark colours. The application takes ownership of the style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); }

    void galerij_data() {
        QTest::addColumn<bool>("donker");
        QTest::newRow("licht") << false;
        QTest::newRow("donker") << true;
    }
    void galerij() {
        QFETCH(bool, donker);
        // Set before the window is built: colours such as Palet::oranje() are copied into a status
        // during construction and would otherwise come from the previous scheme. The next check
        // confirms that Palet follows the application palette.
        QApplication::setPalette(Palet::applicatiepalet(donker));
        QCOMPARE(Palet::donker(), donker);
        // Made anew for each data row, so the dark run starts from the same preferences as the
        // light one.
        Geheugenvoorkeuren voorkeuren;
        Verbinding verbinding;
        VasteKlok klok(belgischeKalender().beginVanDag(QDate(2026, 12, 16)).addSecs(9 * 3600));
        // Declared after the three objects it refers to, so the window is destroyed first and its
        // widgets don't outlive them.
        std::unique_ptr<QWidget> venster(bouwGalerij(voorkeuren, verbinding, klok));
        venster->resize(1320, 1000);
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster.get()));
        // Gives work that is still queued after the window appears time to finish before the
        // picture is taken.
        QTest::qWait(50);
        // The scheme is part of the name, so the two runs don't overwrite each other. The picture
        // lands next to the test program.
        const QString pad = QDir(QCoreApplication::applicationDirPath())
                                .filePath(u"galerij-%1.png"_s.arg(donker ? u"donker" : u"licht"));
        QVERIFY(venster->grab().save(pad));
        qInfo("%s", qPrintable(pad));
    }

    // Without a symbol only the text stands there; with one, its circle stands 10 points above the
    // text, and both stay in the middle of a large column.
    void placeholder_data() {
        QTest::addColumn<std::optional<QString>>("icoon");
        QTest::newRow("zonder symbool") << std::optional<QString>();
        QTest::newRow("met symbool") << std::optional<QString>(u"person.2"_s);
        QTest::newRow("onbekend symbool") << std::optional<QString>(u"bestaat.niet"_s);
    }
    void placeholder() {
        QFETCH(std::optional<QString>, icoon);
        Placeholder leeg(u"Kies links een leerling om zijn fiche te zien, of maak er een nieuwe."_s, icoon);
        leeg.resize(600, 800);
        leeg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leeg));
        afdruk(leeg, u"placeholder-"_s + QString::fromUtf8(QTest::currentDataTag()));
        auto* tekst = leeg.findChild<QLabel*>(u"tekst"_s);
        auto* symbool = leeg.findChild<QLabel*>(u"symbool"_s);
        // An unknown symbol name must act like no symbol at all: the label may exist only for
        // "person.2".
        QCOMPARE(symbool != nullptr, icoon == u"person.2"_s);
        QVERIFY(tekst->wordWrap());
        QCOMPARE(tekst->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The middle of the group as a whole, from the top of the symbol to the bottom of the
        // text. In a column 800 high it should lie near 400; the margin of 20 leaves room for
        // rounding and font differences.
        const int midden = symbool ? (symbool->geometry().top() + tekst->geometry().bottom()) / 2
                                   : tekst->geometry().center().y();
        QVERIFY(qAbs(midden - 400) < 20);
        if (symbool) {
            QCOMPARE(symbool->size(), QSize(52, 52));
            // QRect::bottom() is the last row inside the rectangle, hence the extra 1. With a
            // symbol from 300 to 351 the text must start at 362: 362 - 351 - 1 = 10.
            QCOMPARE(tekst->geometry().top() - symbool->geometry().bottom() - 1, 10);
            QCOMPARE(symbool->geometry().center().x(), tekst->geometry().center().x());
        }
    }
};

QTEST_MAIN(GalerijTest)
#include "GalerijTest.moc"
