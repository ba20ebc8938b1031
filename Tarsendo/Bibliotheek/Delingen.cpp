/*
 * Builds the window for sharing a library: one panel for giving out codes and ending shares, one
 * for redeeming a code and leaving a library. The widgets keep no sharing state of their own:
 * clicks and typing go to the model, whose `gewijzigd` runs `werkBij`, and that reads the model
 * again and sets texts, visibility and enabled states. The fixed parts are built once in the
 * constructor, while `bouwRijen` makes the list rows anew when their content changed. Both panels
 * must exist before the first `werkBij`, because it writes to widgets from either one.
 */
#include "Tarsendo/Bibliotheek/Delingen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fresh code's block: the warm highlight with rounded corners.
class Verscodevlak : public QWidget {
protected:
    // The colour is chosen while painting, so a repaint after a switch between light and dark
    // picks up the other shade without any stored state.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::donker() ? QColor(0x3A, 0x31, 0x22) : QColor(0xF1, 0xE8, 0xD6));
        p.drawRoundedRect(QRectF(rect()), 9, 9);
    }
};

// The label starts empty; `werkBij` gives it its text and hides it while the model has no message.
// Both labels made here get the same object name, so a lookup by name has to start from the right
// panel.
QLabel* groeneMelding(const QFont& letters) {
    QLabel* label = tekstlabel(QString(), letters, Palet::groen(), true);
    label->setObjectName(u"melding"_s);
    return label;
}

// `kolom` is an output: whatever pointer the caller passes is replaced by the new section's
// layout, to which the caller then adds its widgets. The returned widget has no parent yet and
// gets one when the caller puts it in a layout.
QWidget* sectie(QVBoxLayout*& kolom, int ruimte) {
    auto* vak = new QWidget;
    kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(ruimte);
    return vak;
}

} // namespace

// The model and the deletion question are children of the dialog and go with it. Both must be
// there before `werkBij` runs at the end, since that reads the model and asks `m_vraag` whether a
// question is open.
Delingen::Delingen(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder), m_model(new DelingenModel(administratie, this)) {
    setObjectName(u"delingen"_s);
    setWindowTitle(u"Bibliotheek delen"_s);
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(22, 18, 22, 10);
    kopkolom->setSpacing(2);
    QLabel* titel = tekstlabel(u"Bibliotheek delen"_s, Letters::systeem(19), Palet::primair());
    kopkolom->addWidget(titel);
    kopkolom->addWidget(
        tekstlabel(u"Met wie je deelt, en bij wie je meeleest"_s, Letters::callout(), Palet::secundair()));
    kopkolom->addSpacing(10);
    // The choices carry the `Kant` values as plain ints, which the handler casts back. `werkBij`
    // hands the selection over in the same form, so the three places have to keep using the same
    // int values.
    m_kanten = new Pilsegmenten(QVariant::fromValue(int(DelingenModel::Kant::ikDeel)),
                                {Keuze{u"Ik deel"_s, int(DelingenModel::Kant::ikDeel)},
                                 Keuze{u"Ik lees mee"_s, int(DelingenModel::Kant::ikLeesMee)}});
    m_kanten->setObjectName(u"kanten"_s);
    connect(m_kanten, &Pilsegmenten::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetKant(DelingenModel::Kant(waarde.toInt())); });
    auto* pillen = new QHBoxLayout;
    pillen->addWidget(m_kanten);
    pillen->addStretch(1);
    kopkolom->addLayout(pillen);
    lagen->addWidget(Sluitkruis::metKop(kop, [this] { reject(); }));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    kolom->setSpacing(14);
    m_ikDeel = bouwIkDeel();
    m_ikLeesMee = bouwIkLeesMee();
    kolom->addWidget(m_ikDeel);
    kolom->addWidget(m_ikLeesMee);
    kolom->addStretch(1);
    QScrollArea* rol = rolvlak();
    rol->viewport()->setAutoFillBackground(false);
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    // The model only emits the text to copy; the clipboard itself is touched here, on the widget
    // side.
    connect(m_model, &DelingenModel::naarKlembord, this, [](const QString& tekst) {
        QClipboard* klembord = QGuiApplication::clipboard();
        klembord->clear();
        klembord->setText(tekst);
    });
    connect(m_model, &DelingenModel::gewijzigd, this, &Delingen::werkBij);
    // The first fill is done by hand: the signal reports changes only, and what the model already
    // holds at this point would otherwise stay off the screen until the next change.
    werkBij();
}

// Makes the skeleton of the giving side: the fresh code with its mail row, the unused codes and
// the readers. The two row layouts stay empty here and are filled by `bouwRijen`. The returned
// panel has no parent until the constructor adds it to its column.
QWidget* Delingen::bouwIkDeel() {
    auto* vak = new QWidget;
    vak->setObjectName(u"ikDeel"_s);
    auto* kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);

    QVBoxLayout* eerste = nullptr;
    QWidget* meelezen = sectie(eerste, 8);
    meelezen->setObjectName(u"sectie:Iemand laten meelezen"_s);
    auto* rechts = new QWidget;
    auto* rechtsrij = new QHBoxLayout(rechts);
    rechtsrij->setContentsMargins(0, 0, 0, 0);
    rechtsrij->setSpacing(6);
    m_maakBezig = new Draaiwiel;
    m_maakBezig->setFixedSize(18, 18);
    m_maak = new Pilknop(u"Maak een code"_s, u"plus"_s, {.gevuld = true});
    m_maak->setObjectName(u"maakCode"_s);
    connect(m_maak, &QAbstractButton::clicked, this, [this] { m_model->maakCode(); });
    rechtsrij->addWidget(m_maakBezig);
    rechtsrij->addWidget(m_maak);
    eerste->addWidget(new Kaartkop(u"Iemand laten meelezen"_s, u"person.badge.plus"_s, rechts));
    QString codeuitleg = u"Maak een code en geef ze door aan wie mag meelezen. Wie ze intikt bij "
                         u"\u201CIk lees mee\u201D, ziet daarna jouw werken in de eigen lijst staan."_s;
    // Without a cloud account (no page online) only an account on this computer can redeem it.
    if (m_model->administratie().linkreden())
        codeuitleg += u" Zonder cloudaccount werkt de code alleen voor een account op deze computer."_s;
    // This text is put together once, when the dialog is built; `werkBij` does not touch it, so a
    // later change in the reason above does not show in a dialog that is already open.
    QLabel* codelabel = tekstlabel(codeuitleg, Letters::callout(), Palet::secundair(), true);
    codelabel->setObjectName(u"codeuitleg"_s);
    eerste->addWidget(codelabel);
    eerste->addWidget(tekstlabel(u"Eén code geldt voor één persoon en werkt maar één keer."_s,
                                 Letters::caption(), Palet::secundair(), true));
    m_prive = tekstlabel(QString(), Letters::caption(), Palet::secundair(), true);
    m_prive->setObjectName(u"prive"_s);
    eerste->addWidget(m_prive);

    m_vers = new Verscodevlak;
    m_vers->setObjectName(u"verseCode"_s);
    auto* blok = new QVBoxLayout(m_vers);
    blok->setContentsMargins(14, 14, 14, 14);
    blok->setSpacing(12);
    // A fixed-width face gives the characters of the code equal room. The style hint steers Qt's
    // font matching towards such a face when the named family is not found.
    QFont groot = Letters::systeem(30, QFont::Medium);
    groot.setStyleHint(QFont::Monospace);
    groot.setFamily(u"monospace"_s);
    m_verseCode = tekstlabel(QString(), groot, Palet::primair());
    m_verseCode->setAlignment(Qt::AlignCenter);
    // The code can also be selected with the mouse, apart from the copy button below it.
    m_verseCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    blok->addWidget(m_verseCode);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(6);
    auto* kopieer = new Pilknop(u"Kopieer"_s, u"doc.on.doc"_s, {.sterkeRand = true});
    kopieer->setObjectName(u"kopieerVers"_s);
    // The code is looked up at the click, not when the button is made, so the button copies the
    // code that is current then. The check is needed because the optional may be empty, and
    // dereferencing it would then be undefined.
    connect(kopieer, &QAbstractButton::clicked, this, [this] {
        if (m_model->verseCode())
            m_model->kopieer(*m_model->verseCode());
    });
    m_mail = new Pilknop(u"Mail"_s, u"envelope"_s, {.sterkeRand = true});
    m_mail->setObjectName(u"mail"_s);
    // One button both opens and closes the mail row; `werkBij` changes its text to match the state
    // the model ends up in.
    connect(m_mail, &QAbstractButton::clicked, m_model, &DelingenModel::wisselMailveld);
    knoppen->addWidget(kopieer);
    knoppen->addWidget(m_mail);
    knoppen->addStretch(1);
    blok->addLayout(knoppen);
    m_mailrij = new QWidget;
    auto* mailrij = new QHBoxLayout(m_mailrij);
    mailrij->setContentsMargins(0, 0, 0, 0);
    mailrij->setSpacing(8);
    m_mailveld = Tekstveld::kaalVeld(u"collega@academie.be"_s);
    m_mailveld->setObjectName(u"mailadres"_s);
    // The filter lets `eventFilter` turn Return in this field into sending.
    m_mailveld->installEventFilter(this);
    // `textEdited` reports typing only, not text set with `setText`. With `textChanged`, text that
    // `werkBij` puts in the field could come back to the model as if it had been typed.
    connect(m_mailveld, &QLineEdit::textEdited, m_model, &DelingenModel::zetMailAdres);
    mailrij->addWidget(new Kader(m_mailveld, {.kaal = true}), 1);
    m_verstuur = new Balkknop(u"Verstuur"_s);
    m_verstuur->setObjectName(u"verstuur"_s);
    connect(m_verstuur, &QAbstractButton::clicked, this, [this] { m_model->verstuur(); });
    mailrij->addWidget(VraagtInternet::rond(m_verstuur, Verbinding::gedeeld()));
    blok->addWidget(m_mailrij);
    m_versemelding = groeneMelding(Letters::caption());
    blok->addWidget(m_versemelding);
    eerste->addSpacing(4);
    eerste->addWidget(m_vers);
    kolom->addWidget(meelezen);

    QVBoxLayout* open = nullptr;
    m_open = sectie(open, 6);
    m_open->setObjectName(u"sectie:Nog niet gebruikt"_s);
    auto* info = new Infoknop(m_model->administratie().voorkeuren(), DelingenModel::openuitleg);
    open->addWidget(new Kaartkop(u"Nog niet gebruikt"_s, u"key"_s, info));
    // The rows have a layout of their own, apart from the heading, so that `bouwRijen` can clear
    // and refill them while the rest of the section stays. The other two lists are set up the same
    // way.
    m_openRijen = new QVBoxLayout;
    m_openRijen->setSpacing(0);
    open->addLayout(m_openRijen);
    kolom->addWidget(m_open);

    QVBoxLayout* lezers = nullptr;
    m_lezers = sectie(lezers, 6);
    m_lezers->setObjectName(u"sectie:Leest mee in jouw bibliotheek"_s);
    lezers->addWidget(new Kaartkop(u"Leest mee in jouw bibliotheek"_s, u"person.2"_s));
    m_lezersRijen = new QVBoxLayout;
    m_lezersRijen->setSpacing(0);
    lezers->addLayout(m_lezersRijen);
    lezers->addSpacing(4);
    lezers->addWidget(tekstlabel(
        u"Stop je ermee, dan verdwijnt je bibliotheek meteen uit die app en houden de links die daar naar "
        u"jouw partituren gemaakt zijn op te werken. Wat al overgenomen is, blijft daar — een kopie haal "
        u"je niet terug."_s,
        Letters::caption(), Palet::secundair(), true));
    kolom->addWidget(m_lezers);
    return vak;
}

// Makes the receiving side: the field for a code and the libraries being read. `m_codeveld` comes
// from here, and `showEvent` and `eventFilter` both use it, so this has to run before the dialog
// is shown.
QWidget* Delingen::bouwIkLeesMee() {
    auto* vak = new QWidget;
    vak->setObjectName(u"ikLeesMee"_s);
    auto* kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);

    QVBoxLayout* eerste = nullptr;
    QWidget* gekregen = sectie(eerste, 6);
    gekregen->setObjectName(u"sectie:Een code gekregen?"_s);
    eerste->addWidget(new Kaartkop(u"Een code gekregen?"_s, u"key"_s));
    eerste->addWidget(tekstlabel(u"Tik ze hier in. Daarna staat die bibliotheek tussen je eigen werken."_s,
                                 Letters::callout(), Palet::secundair(), true));
    m_codeveld = Tekstveld::kaalVeld(u"ABCD-EFGH"_s);
    m_codeveld->setObjectName(u"code"_s);
    m_codeveld->setFont(Letters::vasteBreedte(Letters::Stijl::title3));
    m_codeveld->installEventFilter(this);
    connect(m_codeveld, &QLineEdit::textEdited, m_model, &DelingenModel::zetCode);
    eerste->addWidget(new Formregel(u"Code"_s, m_codeveld, false, true));
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    m_leesmelding = groeneMelding(Letters::callout());
    rij->addWidget(m_leesmelding);
    rij->addStretch(1);
    m_openBezig = new Draaiwiel;
    m_openBezig->setFixedSize(18, 18);
    rij->addWidget(m_openBezig);
    m_openKnop = new Balkknop(u"Open de bibliotheek"_s, u"books.vertical"_s);
    m_openKnop->setObjectName(u"openBibliotheek"_s);
    connect(m_openKnop, &QAbstractButton::clicked, this, [this] { m_model->neemOp(); });
    rij->addWidget(VraagtInternet::rond(m_openKnop, Verbinding::gedeeld()));
    eerste->addLayout(rij);
    kolom->addWidget(gekregen);

    QVBoxLayout* gedeeld = nullptr;
    m_gedeeld = sectie(gedeeld, 6);
    m_gedeeld->setObjectName(u"sectie:Je leest mee bij"_s);
    auto* info = new Infoknop(m_model->administratie().voorkeuren(), DelingenModel::gedeelduitleg);
    gedeeld->addWidget(new Kaartkop(u"Je leest mee bij"_s, u"person.2"_s, info));
    m_gedeeldRijen = new QVBoxLayout;
    m_gedeeldRijen->setSpacing(0);
    gedeeld->addLayout(m_gedeeldRijen);
    kolom->addWidget(m_gedeeld);
    return vak;
}

// The width is fixed and the height is held between 400 and 680. An available height of 900 gives
// 680, 550 stays 550, and 350 gives 400, more than is available. Without a known height the result
// is 680.
QSize Delingen::maat(std::optional<int> hoogte) {
    return {520, hoogte ? std::clamp(*hoogte, 400, 680) : 680};
}

// Sizing and the initial focus happen at the first show only. When the same dialog is hidden and
// shown again, `m_gemeten` keeps this from moving the focus back to the code field.
void Delingen::showEvent(QShowEvent* gebeurtenis) {
    if (!m_gemeten) {
        m_gemeten = true;
        const QSize vast = maat(Platform::beschikbareBladhoogte());
        Platform::vasteBladmaat(this, vast.width(), vast.height());
        m_codeveld->setFocus();
    }
    QDialog::showEvent(gebeurtenis);
}

bool Delingen::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    // Return acts even while the button is disabled; the store answers what is typed.
    if (gebeurtenis->type() == QEvent::KeyPress) {
        // The cast holds only because the event type was checked first; other events pass through
        // this filter too. Qt reports the main Return key and the keypad's Enter as different
        // keys, hence the two comparisons that follow.
        const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (ding == m_codeveld) {
                m_model->neemOp();
                // Returning true ends the key press here. Otherwise it could travel on to
                // `QDialog`, which answers Return by clicking a default button if there is one.
                return true;
            }
            if (ding == m_mailveld) {
                m_model->verstuur();
                return true;
            }
        }
    }
    return QDialog::eventFilter(ding, gebeurtenis);
}

// Builds one row for any of the three lists. Without `naam` there is no avatar, with `alsCode` the
// title is set in fixed width, and an empty `ondertitel` adds no label. The dividing line sits
// above a row and is left out for the first, so three rows get two lines.
QWidget* Delingen::rij(const std::optional<QString>& naam, const QString& titel, const QString& ondertitel,
                       bool eerste, bool alsCode, QList<QWidget*> rechts) {
    auto* vak = new QWidget;
    vak->setObjectName(u"rij"_s);
    auto* kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste)
        kolom->addWidget(new Balklijn);
    auto* regel = new QHBoxLayout;
    regel->setContentsMargins(0, 7, 0, 7);
    regel->setSpacing(10);
    if (naam)
        regel->addWidget(new Avatar(*naam, 28));
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(1);
    QLabel* kop = tekstlabel(
        titel, alsCode ? Letters::vasteBreedte(Letters::Stijl::body) : Letters::body(QFont::Medium),
        Palet::primair());
    kop->setObjectName(u"titel"_s);
    teksten->addWidget(kop);
    if (!ondertitel.isEmpty()) {
        QLabel* onder = tekstlabel(ondertitel, Letters::caption(), Palet::secundair());
        onder->setObjectName(u"ondertitel"_s);
        teksten->addWidget(onder);
    }
    regel->addLayout(teksten, 1);
    regel->addSpacing(8);
    // Adding the buttons to the layout makes them children of the row, so they are destroyed along
    // with it.
    for (QWidget* knop : rechts)
        regel->addWidget(knop);
    kolom->addLayout(regel);
    return vak;
}

// Compares the lists with what was drawn last and returns early when nothing visible differs.
// `werkBij` calls this at every change of the model, including those that concern other parts of
// the window.
void Delingen::bouwRijen() {
    const QList<Deling> open = m_model->openDeelcodes();
    const QList<Deling> lezers = m_model->meelezers();
    const QList<Deling> gedeeld = m_model->gedeeldMetMij();
    // A share being ended waits in its row, its buttons off.
    const auto ondertitel = [this](const Deling& d, const QString& gewoon, const QString& eindigend) {
        return m_model->eindigt(d) ? eindigend : gewoon;
    };
    const auto ondertitelOpen = [&](const Deling& d) {
        return ondertitel(d, m_model->ondertitelOpen(d), DelingenModel::wordtWeggegooid);
    };
    const auto ondertitelLezer = [&](const Deling& d) {
        return ondertitel(d, m_model->ondertitelMeelezer(d), DelingenModel::wordtStopgezet);
    };
    const auto ondertitelGedeeld = [&](const Deling& d) {
        return ondertitel(d, m_model->werktelling(d), DelingenModel::wordtStopgezet);
    };
    // Rebuilt only when a row or one of its texts changed, so typing leaves the buttons alone.
    QStringList delen;
    for (const Deling& d : open)
        delen << d.id << d.code << ondertitelOpen(d);
    // The bar marks where one list stops. One unused code A, with code C and subtitle S, gives A,
    // C, S, bar, bar; the same three texts in the second list give bar, A, C, S, bar. A share that
    // changes lists therefore changes the key, even with equal texts.
    delen << u"|"_s;
    for (const Deling& d : lezers)
        delen << d.id << d.meelezer() << ondertitelLezer(d);
    delen << u"|"_s;
    for (const Deling& d : gedeeld)
        delen << d.id << d.eigenaarNaam << ondertitelGedeeld(d);
    const QString sleutel = delen.join(u'\n');
    if (sleutel == m_rijsleutel)
        return;
    m_rijsleutel = sleutel;
    // The click handlers below hold this guarded pointer, which becomes null once the model is
    // destroyed, and then they do nothing.
    QPointer<DelingenModel> model(m_model);

    Lagen::leeg(m_openRijen);
    for (qsizetype i = 0; i < open.size(); ++i) {
        // The handlers capture this copy rather than an index, so a click still concerns the share
        // its row shows, whatever has happened to the lists since.
        const Deling d = open[i];
        auto* kopieer = new Pilknop(u"Kopieer"_s, QString(), {.gevuld = true});
        kopieer->setObjectName(u"kopieer"_s);
        connect(kopieer, &QAbstractButton::clicked, this, [model, d] {
            if (model)
                model->kopieer(d);
        });
        auto* weg = new Pilknop(u"Weg"_s, QString(), {.rood = true});
        weg->setObjectName(u"weg"_s);
        connect(weg, &QAbstractButton::clicked, this, [model, d] {
            if (model)
                model->gooiWeg(d);
        });
        weg->setEnabled(!m_model->eindigt(d));
        // A code nobody has used has no person to show, so the row goes without an avatar and has
        // the readable code as its title.
        m_openRijen->addWidget(
            rij(std::nullopt, d.leesbareCode(), ondertitelOpen(d), i == 0, true, {kopieer, weg}));
    }

    Lagen::leeg(m_lezersRijen);
    for (qsizetype i = 0; i < lezers.size(); ++i) {
        const Deling d = lezers[i];
        auto* trekIn = new Pilknop(u"Trek in"_s, QString(), {.rood = true});
        trekIn->setObjectName(u"trekIn"_s);
        connect(trekIn, &QAbstractButton::clicked, this, [model, d] {
            if (model)
                model->trekIn(d);
        });
        trekIn->setEnabled(!m_model->eindigt(d));
        // The reader's name serves twice, for the avatar and as the title. The rows of the third
        // list do the same with the owner's name.
        m_lezersRijen->addWidget(
            rij(d.meelezer(), d.meelezer(), ondertitelLezer(d), i == 0, false, {trekIn}));
    }

    Lagen::leeg(m_gedeeldRijen);
    for (qsizetype i = 0; i < gedeeld.size(); ++i) {
        const Deling d = gedeeld[i];
        auto* stop = new Pilknop(u"Stop"_s, QString(), {.rood = true});
        stop->setObjectName(u"stop"_s);
        connect(stop, &QAbstractButton::clicked, this, [model, d] {
            if (model)
                model->stopMeelezen(d);
        });
        stop->setEnabled(!m_model->eindigt(d));
        m_gedeeldRijen->addWidget(
            rij(d.eigenaarNaam, d.eigenaarNaam, ondertitelGedeeld(d), i == 0, false, {stop}));
    }
}

// Brings the whole window in line with the model, without asking what changed. Repeating it with
// an unchanged model sets the same values again and leaves the rows alone. The question and the
// error at the end are different: they open something, so each has its own guard against opening
// twice.
void Delingen::werkBij() {
    const bool ikDeel = m_model->kant() == DelingenModel::Kant::ikDeel;
    // The selection is written back from the model, so the pills also follow when the side changes
    // without a click on them.
    m_kanten->zetSelectie(int(m_model->kant()));
    m_ikDeel->setVisible(ikDeel);
    m_ikLeesMee->setVisible(!ikDeel);

    m_maak->setEnabled(m_model->kanMaken());
    // The model has a single busy flag; it drives this spinner and the one beside the open button,
    // and the visible panel decides which of them is seen.
    m_maakBezig->setVisible(m_model->bezig());
    const std::optional<QString> prive = m_model->priveregel();
    m_prive->setVisible(prive.has_value());
    zetTekst(m_prive, prive.value_or(QString()));
    // When there is no fresh code the whole block is hidden, and its label simply keeps the
    // previous text until the next code replaces it.
    m_vers->setVisible(m_model->verseCode().has_value());
    if (m_model->verseCode())
        m_verseCode->setText(m_model->verseCode()->leesbareCode());
    m_mail->setText(m_model->toonMailveld() ? u"Toch niet mailen"_s : u"Mail"_s);
    m_mail->setVisible(m_model->kanMailen());
    m_mailrij->setVisible(m_model->toonMailveld());
    Tekstveld::zetTekst(m_mailveld, m_model->mailAdres());
    m_verstuur->setEnabled(m_model->kanVersturen());
    // There is one message in the model and a label for it in each panel. The one on the giving
    // side sits inside the fresh code's block, so it shows only while there is such a code.
    for (QLabel* melding : {m_versemelding, m_leesmelding}) {
        melding->setVisible(m_model->melding().has_value());
        zetTekst(melding, m_model->melding().value_or(QString()));
    }

    Tekstveld::zetTekst(m_codeveld, m_model->code());
    m_openKnop->setEnabled(m_model->kanOpenen());
    m_openBezig->setVisible(m_model->bezig());

    bouwRijen();
    m_open->setVisible(m_model->toontOpenDeelcodes());
    m_lezers->setVisible(m_model->toontMeelezers());
    m_gedeeld->setVisible(m_model->toontGedeeldMetMij());

    // A request waits in the model as long as another question is open, and a later call picks it
    // up. It is copied before the model is cleared, and cleared before it is asked, so a call that
    // comes in meanwhile does not find the same request again.
    if (m_model->verwijdering() && !m_vraag->verwijdering()) {
        Verwijdering vraag = *m_model->verwijdering();
        m_model->zetVerwijdering(std::nullopt);
        m_vraag->vraag(std::move(vraag));
    }
    if (m_model->fout() && !m_foutGetoond) {
        // The flag goes up before the window opens: the error stays in the model until the window
        // is dismissed, and each `gewijzigd` in between would otherwise open another window for
        // it.
        m_foutGetoond = true;
        QPointer<DelingenModel> model(m_model);
        Vraagvenster::meldFout(this, *m_model->fout(), [this, model] {
            // The flag is lowered before the error is wiped, so that if wiping leads straight back
            // to `werkBij`, a new error can be shown at once instead of being held back by the old
            // one.
            m_foutGetoond = false;
            if (model)
                model->wisFout();
        });
    }
}
