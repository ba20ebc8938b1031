/*
 * Shows a pupil's programmes as clickable rows, with a toggle for past ones and a menu for adding,
 * meant to sit inside a card. ToonmomentenblokModel holds the state: clicks and menu entries call
 * its setters, and its signals lead back either to werkBij(), which rebuilds rows and menu, or to
 * one of three methods that open a sheet. When a sheet is destroyed it clears the request it was
 * opened for, provided the model still holds that one.
 */
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Model = ToonmomentenblokModel;

// The past toggle: a text link in the callout font.
class Verlopenknop : public Getekendeknop {
public:
    Verlopenknop() : Getekendeknop(QString()) {
        setObjectName(u"verlopen"_s);
        setFont(Letters::callout());
        setCursor(Qt::PointingHandCursor);
    }
    // toSize() rounds to the nearest whole number and could cut the text short: a width of 41.4
    // becomes 41, and the extra point on the right makes it 42. One point is added above and below
    // as well.
    QSize sizeHint() const override { return labelmaat(font(), 4).toSize().grownBy({0, 1, 1, 1}); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The link colour is read from the application's palette on each paint, so a change of palette
    // shows at the next one. Pressing fades the text to 0.7.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        if (ingedrukt())
            schilder.setOpacity(0.7);
        tekenLabel(schilder, rect(), font(), QApplication::palette().color(QPalette::Link), 4);
    }
};

// A symbol before a line of text.
QWidget* metSymbool(const QString& symbool, const QColor& symboolkleur, QLabel* tekst, qreal verhouding) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(4);
    auto* beeld = new QLabel;
    beeld->setPixmap(Iconen::beeld(symbool, symboolkleur, 11, verhouding));
    beeld->setFixedSize(11, 11);
    // Aligned to the top, so the symbol stays beside the first line when the text takes more than
    // one.
    lagen->addWidget(beeld, 0, Qt::AlignTop);
    lagen->addWidget(tekst, 1);
    return rij;
}

// Turns one line of a programme into a widget. A playing time is coloured as a whole, a rehearsal
// only in its symbol; other kinds are plain text without a symbol.
QWidget* regelVan(const Model::Regel& regel, qreal verhouding) {
    using Soort = Model::Regel::Soort;
    const bool speelmoment = regel.soort == Soort::speelmoment;
    auto* tekst =
        tekstlabel(regel.tekst, Letters::caption(), speelmoment ? Palet::accent() : Palet::secundair(),
                   regel.soort == Soort::notitie);
    if (speelmoment)
        return metSymbool(u"clock"_s, Palet::accent(), tekst, verhouding);
    if (regel.soort == Soort::repetitie)
        return metSymbool(u"pianokeys"_s, Palet::accent(), tekst, verhouding);
    return tekst;
}

// One programme: the whole row is one click target, tinted while the pointer is over it; every row
// but the first has a line above it, 12 points in from both sides.
class Toonmomentrij : public QAbstractButton {
public:
    // The ratio is passed in because a new row has no parent yet and could not ask its screen for
    // it. The row copies what it shows and keeps only whether it is the first.
    Toonmomentrij(const Model::Rij& rij, bool eerste, qreal verhouding) : m_eerste(eerste) {
        setObjectName(u"rij-"_s + rij.programmaId);
        setCursor(Qt::PointingHandCursor);
        setToolTip(Model::rijtip);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* lagen = new QHBoxLayout(this);
        lagen->setContentsMargins(12, 8, 12, 8);
        lagen->setSpacing(10);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(3);
        auto* kop = new QHBoxLayout;
        kop->setSpacing(6);
        auto* titel = tekstlabel(rij.titel, Letters::body(QFont::Medium), Palet::primair());
        titel->setObjectName(u"titel"_s);
        kop->addWidget(titel, 0, Qt::AlignBaseline);
        auto* onder = tekstlabel(rij.ondertitel, Letters::caption(),
                                 rij.datumVolgt ? Palet::oranje() : Palet::secundair());
        onder->setObjectName(u"ondertitel"_s);
        kop->addWidget(onder, 0, Qt::AlignBaseline);
        kop->addStretch(1);
        kolom->addLayout(kop);
        for (const Model::Regel& regel : rij.regels)
            kolom->addWidget(regelVan(regel, verhouding));
        lagen->addLayout(kolom, 1);
        lagen->addSpacing(8);
        if (rij.bijlagen) {
            auto* clip = new QLabel;
            clip->setObjectName(u"bijlagen"_s);
            clip->setPixmap(Iconen::beeld(u"paperclip"_s, Palet::tertiair(), 11, verhouding));
            lagen->addWidget(clip, 0, Qt::AlignTop);
        }
        auto* pijl = new QLabel;
        pijl->setPixmap(Iconen::beeld(u"chevron.right"_s, Palet::tertiair(), 10, verhouding));
        lagen->addWidget(pijl, 0, Qt::AlignTop);
        // Labels and symbols let the mouse through, so a click or tooltip on them belongs to the
        // row. This has to come after the last child is added, as findChildren() sees only those
        // already there, including the ones nested in a line.
        for (QWidget* kind : findChildren<QWidget*>())
            kind->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    bool erboven() const { return m_erboven; }

    // Size questions go to the layout, which the constructor has set. The height for a width is
    // passed on too, so a row can grow when its text needs more lines in a narrow card.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int breedte) const override { return layout()->totalHeightForWidth(breedte); }

protected:
    bool event(QEvent* gebeurtenis) override {
        // Hover is only noted here. The event still goes on to the button, which keeps its own
        // handling of it.
        if (gebeurtenis->type() == QEvent::Enter || gebeurtenis->type() == QEvent::Leave) {
            m_erboven = gebeurtenis->type() == QEvent::Enter;
            update();
        }
        return QAbstractButton::event(gebeurtenis);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        if (m_erboven)
            schilder.fillRect(rect(), Palet::tweedevlak());
        // Drawn after the tint, so the line stays visible under the pointer. In a row 300 wide it
        // runs from 12 over 276 points and ends 12 short of the right edge.
        if (!m_eerste)
            schilder.fillRect(QRect(12, 0, width() - 24, 1), Palet::randlijn());
    }

private:
    bool m_eerste;
    bool m_erboven = false;
};

QAction* kopregel(QMenu* menu, const QString& tekst) {
    // Fusion draws no section titles: a disabled entry in bold heads the section instead.
    QAction* kop = menu->addAction(menutekst(tekst));
    kop->setEnabled(false);
    // Starts from the menu's own font, so the heading differs from the entries in weight alone.
    QFont letters = menu->font();
    letters.setBold(true);
    kop->setFont(letters);
    return kop;
}

} // namespace

// The short form for ordinary use: it fills in the system's waker and calendar and leaves all the
// work to the constructor below.
Toonmomentenblok::Toonmomentenblok(Administratie& administratie, const QString& leerlingId,
                                   const std::optional<QString>& groepsuurId, QWidget* ouder)
    : Toonmomentenblok(administratie, leerlingId, groepsuurId, Wekker::systeem(), Kalender::vanHetSysteem(),
                       ouder) {}

// The model is a child of the block and goes with it. The administration is held for opening
// sheets and has to outlive the block.
Toonmomentenblok::Toonmomentenblok(Administratie& administratie, const QString& leerlingId,
                                   const std::optional<QString>& groepsuurId, Wekker& wekker,
                                   const Kalender& kalender, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new ToonmomentenblokModel(administratie, leerlingId, groepsuurId, wekker, kalender, this))
    , m_administratie(administratie) {
    setObjectName(u"toonmomentenblok"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);

    auto* rechts = new QWidget;
    auto* knoppen = new QHBoxLayout(rechts);
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->setSpacing(10);
    m_verlopen = new Verlopenknop;
    knoppen->addWidget(m_verlopen);
    m_toevoegen = new Pilknop(Model::toevoegen, u"plus"_s, {.gevuld = true});
    m_toevoegen->setObjectName(u"toevoegen"_s);
    m_toevoegen->setToolTip(Model::toevoegtip);
    knoppen->addWidget(m_toevoegen);
    auto* kop = new Kaartkop(Model::titel, u"music.mic"_s, rechts);
    // The header and the empty text stay on the card's own margin; only the rows reach into it.
    auto* binnen = new QVBoxLayout;
    // This inset gives back what event() takes from the card. With a card margin of 16, the card
    // keeps 4 and the header gets 4 + 12 = 16 again, while the rows start at 4.
    binnen->setContentsMargins(rijuitloop, 0, rijuitloop, 0);
    binnen->setSpacing(6);
    binnen->addWidget(kop);
    m_leeg = tekstlabel(QString(), Letters::body(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(0, 6, 0, 6);
    binnen->addWidget(m_leeg);
    kolom->addLayout(binnen);

    m_rijen = new QWidget;
    m_rijkolom = new QVBoxLayout(m_rijen);
    m_rijkolom->setContentsMargins(0, 0, 0, 0);
    m_rijkolom->setSpacing(0);
    kolom->addWidget(m_rijen);

    // Only the model is changed here. The button's new text and the other rows follow through
    // verlopenTonenGewijzigd and werkBij().
    connect(m_verlopen, &QAbstractButton::clicked, m_model,
            [this] { m_model->zetVerlopenTonen(!m_model->verlopenTonen()); });
    connect(m_toevoegen, &QAbstractButton::clicked, this, [this] {
        // Built again right before it opens, so the entries match the model at the moment of the
        // click. popup() returns at once, and the menu appears two points below the button.
        bouwMenu();
        m_menu->popup(m_toevoegen->mapToGlobal(QPoint(0, m_toevoegen->height() + 2)));
    });
    connect(m_model, &Model::gewijzigd, this, &Toonmomentenblok::werkBij);
    connect(m_model, &Model::verlopenTonenGewijzigd, this, &Toonmomentenblok::werkBij);
    connect(m_model, &Model::programmaGewijzigd, this, &Toonmomentenblok::toonProgramma);
    connect(m_model, &Model::nieuwGewijzigd, this, &Toonmomentenblok::toonNieuw);
    connect(m_model, &Model::repetitieGewijzigd, this, &Toonmomentenblok::toonRepetitie);
    // The first fill, since the signals connected above report only later changes.
    werkBij();
}

// Acts when the block gets its parent, the first moment at which the card is known. A parent that
// is no Blokkaart, or that has no layout yet, leaves the flag unset, so a later move can still do
// it.
bool Toonmomentenblok::event(QEvent* gebeurtenis) {
    // Its callers wrap it in a card: the block takes 12 points of the card's side margins for its rows.
    if (gebeurtenis->type() == QEvent::ParentChange && !m_kaartAangepast)
        if (auto* kaart = qobject_cast<Blokkaart*>(parentWidget()); kaart && kaart->layout()) {
            // Only the sides shrink; top and bottom stay. The flag limits this to one time: a
            // second round would take a margin of 16 through 4 to -8.
            const QMargins m = kaart->layout()->contentsMargins();
            kaart->layout()->setContentsMargins(m.left() - rijuitloop, m.top(), m.right() - rijuitloop,
                                                m.bottom());
            m_kaartAangepast = true;
        }
    return QWidget::event(gebeurtenis);
}

QList<QAbstractButton*> Toonmomentenblok::rijen() const {
    return m_rijknoppen;
}

Programmablad* Toonmomentenblok::programmablad() const {
    return m_programmablad;
}

Activiteitenblad* Toonmomentenblok::activiteitenblad() const {
    return m_activiteitenblad;
}

Repetitieblad* Toonmomentenblok::repetitieblad() const {
    return m_repetitieblad;
}

// Brings the toggle, the empty text, the rows and the menu into line with the model. The rows are
// thrown away and made again, so no pointer to a row should be kept past a change.
void Toonmomentenblok::werkBij() {
    m_verlopen->setVisible(m_model->toonVerlopenknop());
    m_verlopen->setText(m_model->verlopenknoptekst());
    m_verlopen->setToolTip(m_model->verlopenknoptip());
    const std::optional<QString> leeg = m_model->leegmelding();
    m_leeg->setVisible(leeg.has_value());
    m_leeg->setText(leeg.value_or(QString()));

    // Later: the row whose click led here may still be in its handler.
    for (QAbstractButton* oud : std::as_const(m_rijknoppen)) {
        m_rijkolom->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    m_rijknoppen.clear();
    // An empty text and rows exclude each other: when there is a message, the rows are not even
    // asked for.
    const QList<Model::Rij> rijen = leeg ? QList<Model::Rij>{} : m_model->rijen();
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        auto* rij = new Toonmomentrij(rijen[i], i == 0, devicePixelRatioF());
        // Copied into the handler, because the list of rows is gone by the time someone clicks.
        const Programmakeuze keuze = rijen[i].keuze;
        connect(rij, &QAbstractButton::clicked, m_model, [this, keuze] { m_model->zetProgramma(keuze); });
        m_rijkolom->addWidget(rij);
        m_rijknoppen.append(rij);
    }
    // Hidden when it has no rows, so the column does not keep its spacing for an empty widget.
    m_rijen->setVisible(!rijen.isEmpty());
    bouwMenu();
}

void Toonmomentenblok::bouwMenu() {
    // Not while it is open: the entry under the pointer would go.
    if (m_menu && m_menu->isVisible())
        return;
    // The old menu may be the one whose entry caused this change and is still being handled, so it
    // is deleted later and not on the spot.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"toevoegmenu"_s);
    const Model::Menu menu = m_model->menu();
    // Without sections the menu still opens, with one disabled line that gives the reason.
    if (menu.secties.isEmpty()) {
        m_menu->addAction(Model::geenInschrijving)->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < menu.secties.size(); ++i) {
        // Headings appear only when the model asks for them. The separator goes between sections,
        // so the first heading has none above it.
        if (menu.metKoppen) {
            if (i > 0)
                m_menu->addSeparator();
            kopregel(m_menu, menu.secties[i].deelnemer.naam);
        }
        vulMenu(m_menu, menu.secties[i]);
    }
}

// Fills in one participant's part of the menu: joining an existing activity, adding a new one, and
// rehearsals. The handlers capture copies of ids and requests, since the section they come from
// lives only while the menu is built.
void Toonmomentenblok::vulMenu(QMenu* menu, const ToonmomentenblokModel::Menusectie& sectie) {
    const QString deelnemer = sectie.deelnemer.id;
    // With nothing to join, the submenu and its separator are both left out. The rehearsal submenu
    // below is kept in that case and holds a disabled hint.
    if (!sectie.meedoen.isEmpty()) {
        QMenu* meedoen =
            menu->addMenu(Iconen::icoon(u"person.badge.plus"_s, Palet::primair()), Model::meedoenAan);
        for (const Model::Meedoenkeuze& keuze : sectie.meedoen) {
            const QString activiteitId = keuze.activiteitId;
            connect(
                meedoen->addAction(Iconen::icoon(keuze.symbool, Palet::primair()), menutekst(keuze.tekst)),
                &QAction::triggered, m_model,
                [this, deelnemer, activiteitId] { m_model->doeMee(deelnemer, activiteitId); });
        }
        menu->addSeparator();
    }
    for (const Model::Nieuwkeuze& keuze : sectie.nieuw) {
        const Nieuwtoonmoment verzoek = keuze.verzoek;
        connect(menu->addAction(Iconen::icoon(keuze.symbool, Palet::primair()), keuze.tekst),
                &QAction::triggered, m_model, [this, verzoek] { m_model->zetNieuw(verzoek); });
    }
    menu->addSeparator();
    QMenu* repetitie = menu->addMenu(Iconen::icoon(u"pianokeys"_s, Palet::primair()), Model::pianorepetitie);
    if (sectie.repetities.isEmpty())
        repetitie->addAction(Model::eerstMeedoen)->setEnabled(false);
    // One group for each entry of the section, headed by its title and parted from the one before.
    // An empty list adds nothing beyond the hint above.
    for (qsizetype i = 0; i < sectie.repetities.size(); ++i) {
        if (i > 0)
            repetitie->addSeparator();
        kopregel(repetitie, sectie.repetities[i].titel);
        for (const Model::Repetitiekeus& keus : sectie.repetities[i].keuzes) {
            const Repetitiekeuze keuze = keus.keuze;
            connect(repetitie->addAction(keus.tekst), &QAction::triggered, m_model,
                    [this, keuze] { m_model->zetRepetitie(keuze); });
        }
    }
}

// Unlike the two methods below, this one replaces an open sheet when another programme is asked
// for. A repeated request for the programme already shown leaves that sheet alone.
void Toonmomentenblok::toonProgramma() {
    const auto keuze = m_model->programma();
    if (!keuze || (m_programmablad && m_programmablad->model().keuze() == *keuze))
        return;
    if (m_programmablad)
        m_programmablad->close();
    m_programmablad = Programmablad::open(m_administratie, *keuze, window());
    // A sheet closed for another request leaves that request standing.
    connect(m_programmablad, &QObject::destroyed, m_model, [model = m_model, keuze = *keuze] {
        // Compares with the request this sheet was opened for. If A is closed because B was asked
        // for, the model already holds B when A is destroyed, and B is not cleared.
        if (model->programma() == keuze)
            model->zetProgramma(std::nullopt);
    });
}

void Toonmomentenblok::toonNieuw() {
    const auto verzoek = m_model->nieuw();
    // The signal also comes when the request is cleared, and then there is nothing to open. An
    // open sheet is left as it is, so a second one never lands on top of it.
    if (!verzoek || m_activiteitenblad)
        return;
    const QString deelnemer = verzoek->inschrijvingId;
    // This callback is no Qt connection and is not dropped when the model goes. The sheet opens on
    // the window and not on the block, so it could outlast both; hence the guarded pointer.
    QPointer<ToonmomentenblokModel> model = m_model;
    m_activiteitenblad = Activiteitenblad::open(
        m_administratie, std::nullopt, verzoek->soort, true,
        [model, deelnemer](const Activiteit& activiteit) {
            // The sheet hands back just the activity. The enrolment it was requested for comes
            // from the captured id.
            if (model)
                model->nieuwBewaard(deelnemer, activiteit);
        },
        window());
    // A plain pointer is enough here: the model is the context object of the connection, and Qt
    // drops the connection when that object is destroyed. Waiting for destroyed covers each way
    // the sheet can disappear, saved or not.
    connect(m_activiteitenblad, &QObject::destroyed, m_model, [model = m_model, verzoek = *verzoek] {
        if (model->nieuw() == verzoek)
            model->zetNieuw(std::nullopt);
    });
}

// Works as toonNieuw() does, but needs no callback: the sheet gets the administration and the
// choice, and what remains here is to clear the request when it is gone.
void Toonmomentenblok::toonRepetitie() {
    const auto keuze = m_model->repetitie();
    if (!keuze || m_repetitieblad)
        return;
    m_repetitieblad = Repetitieblad::open(m_administratie, *keuze, window());
    connect(m_repetitieblad, &QObject::destroyed, m_model, [model = m_model, keuze = *keuze] {
        if (model->repetitie() == keuze)
            model->zetRepetitie(std::nullopt);
    });
}
