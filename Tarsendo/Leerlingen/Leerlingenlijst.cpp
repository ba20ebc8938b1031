/*
 * Shows the pupils of the model as a scrolling column that keeps widgets only for rows that have
 * been near the view. A change in the model runs werkBij, which refreshes the header, sets the
 * canvas height and calls plaatsRijen; scrolling and resizing call plaatsRijen alone. Changes of
 * selection or hover only restyle rows that already exist. Input goes the other way: the event
 * filter and the header's buttons pass it to the model, and the widgets follow its signals. Row
 * content is filled lazily, with m_actueel remembering which rows have had theirs since the last
 * werkBij.
 */
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/LeerlingenlijstModel.h"
#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"
#include "Tarsendo/Leerlingen/Leerlingmenu.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Allesselectie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

constexpr int randBoven = 6; // the list's padding above the first and below the last row

// A plain button: its label in the secondary colour, within the given padding.
class Platteknop : public Getekendeknop {
public:
    Platteknop(const QString& tekst, const QString& symbool, QFont letters, QMargins rand)
        : Getekendeknop(tekst, symbool), m_letters(std::move(letters)), m_rand(rand) {
        setCursor(Qt::PointingHandCursor);
    }
    // Rounds the label up to whole pixels before adding the padding, so no fraction is cut off: a
    // label 80.3 wide with 16 on both sides asks 81 + 32 = 113.
    QSize sizeHint() const override {
        const QSizeF label = labelmaat(m_letters, 5);
        return {qCeil(label.width()) + m_rand.left() + m_rand.right(),
                qCeil(label.height()) + m_rand.top() + m_rand.bottom()};
    }

protected:
    // Measures with the same font and spacing (5) as sizeHint; the two must stay equal or the
    // label no longer fits the room that was asked. While pressed, the label fades to 0.6.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setOpacity(isDown() ? 0.6 : 1.0);
        const QSizeF label = labelmaat(m_letters, 5);
        const QRectF vak(m_rand.left(), m_rand.top(), label.width(),
                         height() - m_rand.top() - m_rand.bottom());
        tekenLabel(schilder, vak, m_letters, Palet::secundair(), 5);
    }

private:
    QFont m_letters;
    QMargins m_rand;
};

// A caption that wraps and asks exactly the height its lines take at its width, so a short notice
// does not get the room of a narrower guess.
class Wikkellabel : public QLabel {
public:
    using QLabel::QLabel;
    // The height is worked out from the current width, so the answer changes after a resize.
    // Without word wrap, as for the count, QLabel's own hint stands.
    QSize sizeHint() const override {
        const QSize maat = QLabel::sizeHint();
        if (!wordWrap() || width() <= 0)
            return maat;
        return {maat.width(), heightForWidth(width())};
    }

protected:
    // The layout has to ask again once the width differs, because sizeHint depends on it. A change
    // in height alone leaves the hint as it was and needs no new layout pass.
    void resizeEvent(QResizeEvent* gebeurtenis) override {
        QLabel::resizeEvent(gebeurtenis);
        if (gebeurtenis->oldSize().width() != width())
            updateGeometry();
    }
};

// Plain text keeps a "<" in a notice literal instead of letting QLabel detect markup. Wrapping is
// on by default; the caller switches it off where one line is wanted.
QLabel* bijschrift(const QString& tekst, const QColor& kleur) {
    auto* label = new Wikkellabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::caption());
    label->setWordWrap(true);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
    return label;
}

} // namespace

// The rows' canvas inside the scroll area: as high as all rows together, so the scroll bar is
// right, while only the rows in view exist as widgets.
class Leerlingenlijst::Rijenvlak : public QWidget {
public:
    explicit Rijenvlak(Leerlingenlijst* lijst) : m_lijst(lijst) {}
    QSize sizeHint() const override { return {200, m_hoogte}; }
    // A new height resizes the canvas, and its resizeEvent places the rows. An equal height does
    // nothing at all, so a caller whose content changed must call plaatsRijen itself.
    void zetHoogte(int hoogte) {
        if (hoogte == m_hoogte)
            return;
        m_hoogte = hoogte;
        setFixedHeight(hoogte);
    }

protected:
    // Rows are laid out by hand at the canvas's width, so a change of width has to place them
    // again.
    void resizeEvent(QResizeEvent*) override { m_lijst->plaatsRijen(); }

private:
    Leerlingenlijst* m_lijst;
    int m_hoogte = 0;
};

Leerlingenlijst::Leerlingenlijst(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, Wekker& wekker,
                                 QWidget* ouder)
    : QWidget(ouder), m_voorkeuren(voorkeuren), m_hoofd(&hoofd) {
    setObjectName(u"leerlingenlijst"_s);
    // Must come before bouwKop, which dereferences m_voorkeuren for the info button. The fallback
    // is owned by m_eigenVoorkeuren; m_voorkeuren only points at whichever of the two is in use.
    if (!m_voorkeuren) {
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_voorkeuren = m_eigenVoorkeuren.get();
    }
    // Made before bouwKop, which connects the header's controls straight to it.
    m_model = new LeerlingenlijstModel(hoofd, wekker, this);
    // The callbacks below hold guarded pointers, which turn null when their object is deleted, so
    // a late call then does nothing.
    QPointer<HoofdSchermModel> h(&hoofd);
    QPointer<LeerlingenlijstModel> m(m_model);
    // Once an action has finished, the main window's selection is cleared; the action's notice
    // appears in this column's header through the model.
    m_acties = new Leerlingacties(
        hoofd.administratie(), this,
        [h] {
            if (h)
                h->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen.clear(); });
        },
        [m](const QString& tekst) {
            if (m)
                m->meld(tekst);
        });
    setAcceptDrops(true);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legPapier(kop);
    bouwKop(kop);
    lagen->addWidget(kop);
    lagen->addWidget(new Balklijn);

    m_rol = rolvlak();
    m_rol->setObjectName(u"rijen"_s);
    m_rol->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_vlak = new Rijenvlak(this);
    m_rol->setWidget(m_vlak);
    // Both filters are needed: key presses arrive at the scroll area, which holds the focus, while
    // the viewport reports changes of the visible area.
    m_rol->installEventFilter(this);
    m_rol->viewport()->installEventFilter(this);
    connect(m_rol->verticalScrollBar(), &QScrollBar::valueChanged, this, &Leerlingenlijst::plaatsRijen);
    lagen->addWidget(m_rol, 1);

    // A child of the canvas rather than of a layout, so it scrolls along with the rows;
    // plaatsRijen gives it its position.
    m_toevoegen =
        new Platteknop(u"Leerling toevoegen…"_s, u"plus"_s, Letters::body(), QMargins(16, 10, 16, 10));
    m_toevoegen->setObjectName(u"toevoegen"_s);
    m_toevoegen->setParent(m_vlak);
    connect(m_toevoegen, &QAbstractButton::clicked, this, [m] {
        if (m)
            m->nieuweLeerling();
    });

    // Ctrl+A while the list has the focus; on the timetable it is switched off, so the key passes on.
    m_alles = new Allesselectie(m_rol, [m] {
        if (m)
            m->allesSelecteren();
    });

    connect(m_model, &LeerlingenlijstModel::gewijzigd, this, &Leerlingenlijst::werkBij);
    // Restyling is enough here, as neither the order nor the content of the rows depends on this
    // signal. Only this path scrolls; hovering must not move the list.
    connect(m_model, &LeerlingenlijstModel::selectieGewijzigd, this, [this] {
        werkStaatBij();
        naarSelectie();
    });
    connect(m_model, &LeerlingenlijstModel::zweefGewijzigd, this, &Leerlingenlijst::werkStaatBij);
    // The first fill is done by hand, since the connections above only answer later signals.
    werkBij();
}

// Defined here because the header only forward declares Voorkeuren, and destroying the unique_ptr
// needs the complete type.
Leerlingenlijst::~Leerlingenlijst() = default;

// Builds the header's widgets once, from the constructor. Texts that change and what is visible
// are left to werkKopBij, so nothing here depends on the destination shown.
void Leerlingenlijst::bouwKop(QWidget* kop) {
    auto* lagen = new QVBoxLayout(kop);
    lagen->setContentsMargins(12, 8, 12, 8);
    lagen->setSpacing(6);

    auto* eerste = new QHBoxLayout;
    eerste->setSpacing(6);
    m_filter = new Academiefilter(&m_model->administratie(), std::nullopt);
    connect(m_filter, &Academiefilter::academieGekozen, m_model, &LeerlingenlijstModel::zetFilter);
    eerste->addWidget(m_filter);
    eerste->addStretch(1);
    m_sorteer = new Platteknop(QString(), QString(), Letters::caption(), QMargins(2, 2, 2, 2));
    m_sorteer->setObjectName(u"sorteer"_s);
    connect(m_sorteer, &QAbstractButton::clicked, m_model, &LeerlingenlijstModel::wisselVolgorde);
    eerste->addWidget(m_sorteer);
    lagen->addLayout(eerste);

    m_pillen = new QWidget;
    m_pillen->setObjectName(u"graadpillen"_s);
    auto* stroom = new Stroom(6, m_pillen);
    // The buttons are appended in the order of graadpillen(); werkKopBij finds each one's grade by
    // that same index.
    for (const LeerlingenlijstModel::Graadpil& pil : LeerlingenlijstModel::graadpillen()) {
        auto* knop = new Kiespil(pil.naam);
        knop->setObjectName(u"graad:"_s + QString::number(pil.graad));
        knop->setToolTip(pil.uitleg);
        // Copied so the lambda holds the number itself and not a reference to the loop's element,
        // which is gone by the time of a click.
        const qint64 graad = pil.graad;
        connect(knop, &QAbstractButton::clicked, m_model, [this, graad] { m_model->wisselGraad(graad); });
        stroom->addWidget(knop);
        m_graadknoppen.append(knop);
    }
    lagen->addWidget(m_pillen);

    m_rooster = new QWidget;
    auto* roosterlagen = new QHBoxLayout(m_rooster);
    roosterlagen->setContentsMargins(0, 0, 0, 0);
    roosterlagen->setSpacing(4);
    auto* pijl = new QLabel;
    // The arrow is as high as one caption line and aligned to the top, so it stays beside the
    // first line when the label wraps.
    const int s = QFontMetrics(Letters::caption()).height();
    pijl->setPixmap(Iconen::beeld(u"arrow.right", Palet::secundair(), s, devicePixelRatioF()));
    roosterlagen->addWidget(pijl, 0, Qt::AlignTop);
    roosterlagen->addWidget(bijschrift(LeerlingenlijstModel::roosterlabel, Palet::secundair()), 1);
    lagen->addWidget(m_rooster);

    // The notice takes the count's place in the same row, so the header keeps its height.
    m_tellingrij = new QWidget;
    auto* tellagen = new QHBoxLayout(m_tellingrij);
    tellagen->setContentsMargins(0, 0, 0, 0);
    tellagen->setSpacing(4);
    m_melding = bijschrift(QString(), Palet::groen());
    m_melding->setObjectName(u"lijstmelding"_s);
    tellagen->addWidget(m_melding, 1);
    m_telling = bijschrift(QString(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    m_telling->setWordWrap(false);
    tellagen->addWidget(m_telling);
    m_info = new Infoknop(*m_voorkeuren, LeerlingenlijstModel::infouitleg);
    tellagen->addWidget(m_info);
    // An empty filler that takes the spare width while the count shows, keeping count and info
    // button at the left. It is hidden during a notice, which then gets the full width.
    m_tellingstrek = new QWidget;
    tellagen->addWidget(m_tellingstrek, 1);
    lagen->addWidget(m_tellingrij);

    m_zoekpil = new Zoekpil(u"Zoek in deze lijst"_s, false, false);
    connect(m_zoekpil, &Zoekpil::tekstGewijzigd, m_model, &LeerlingenlijstModel::zetZoek);
    lagen->addWidget(m_zoekpil);
}

// Null when no row has been made for the pupil; a row that was made but is now hidden is still
// returned.
Leerlinglijstrij* Leerlingenlijst::rij(const QString& leerlingId) const {
    return m_rijen.value(leerlingId);
}

// Brings everything in line with the model. The order matters: stale rows go first, then the
// height is set, and the rows are placed last, on a canvas of the right size.
void Leerlingenlijst::werkBij() {
    const bool slepen = !m_model->kiesbaar();
    if (slepen != m_slepen) {
        // Rows on the timetable carry drag areas, elsewhere they do not: start them afresh.
        for (Leerlinglijstrij* r : std::as_const(m_rijen)) {
            r->hide();
            // Deletion waits for the event loop, because this can be reached while a row's own
            // event is still being handled. Hiding takes the row out of sight until then.
            r->deleteLater();
        }
        m_rijen.clear();
        m_slepen = slepen;
    }
    // Marks the content of all rows as out of date; plaatsRijen fills each again when it next
    // comes into range, so hidden rows cost nothing now.
    m_actueel.clear();
    // Rows of pupils that left the store go; the others are kept for when they are shown again.
    QSet<QString> bestaand;
    for (const Leerling& l : m_model->administratie().leerlingen())
        bestaand.insert(l.id);
    // erase returns the next entry, so the iterator is advanced only when the row stays.
    for (auto it = m_rijen.begin(); it != m_rijen.end();) {
        if (bestaand.contains(it.key())) {
            ++it;
        } else {
            it.value()->hide();
            it.value()->deleteLater();
            it = m_rijen.erase(it);
        }
    }
    werkKopBij();
    // Without focus on the timetable the list does not take the arrow keys either.
    m_rol->setFocusPolicy(slepen ? Qt::NoFocus : Qt::StrongFocus);
    m_alles->setEnabled(!slepen);

    // m_leeg starts as null and is set nowhere but through this call, so other uses test it first.
    const std::optional<QString> leeg = m_model->leegtekst();
    Placeholder::legOver(m_leeg, leeg, m_rol);
    const qsizetype n = m_model->getoond().size();
    const bool knop = m_model->toevoegknop();
    m_toevoegen->setVisible(knop);
    const int knophoogte = knop ? m_toevoegen->sizeHint().height() : 0;
    // Must match the positions in plaatsRijen: padding, n rows, the button if shown, padding. With
    // no pupils and no button this gives 6 + 0 + 0 + 6 = 12.
    m_vlak->zetHoogte(randBoven + int(n) * Leerlinglijstrij::hoogte + knophoogte + randBoven);
    // Called outright, since zetHoogte places nothing when the height stayed the same, although
    // m_actueel was just emptied.
    plaatsRijen();
}

void Leerlingenlijst::werkKopBij() {
    const LeerlingenlijstModel& m = *m_model;
    m_sorteer->setText(m.sorteertitel());
    m_sorteer->setToolTip(m.sorteerhulp());
    // The button's width follows its text, so the layout must be told to ask for its size again.
    m_sorteer->updateGeometry();
    m_pillen->setVisible(m.graadpillenZichtbaar());
    const auto pillen = LeerlingenlijstModel::graadpillen();
    for (qsizetype i = 0; i < pillen.size(); ++i)
        m_graadknoppen[i]->setChecked(m.graden().contains(pillen[i].graad));
    // The timetable line and the count row exclude each other: exactly one of the two is visible.
    const bool rooster = !m.kiesbaar();
    m_rooster->setVisible(rooster);
    const bool melding = m.melding().has_value();
    m_tellingrij->setVisible(!rooster);
    m_melding->setVisible(melding);
    m_melding->setText(m.melding().value_or(QString()));
    m_telling->setVisible(!melding);
    m_tellingstrek->setVisible(!melding);
    m_telling->setText(m.telling());
    // Shown only beside the count, when the model reports someone grey and the user has not put
    // the button away.
    m_info->setVisible(!melding && m.iemandGrijs() && !m_info->weg());
}

// Call only when the pupil has no row yet: inserting over an existing entry would lose track of
// the old widget. The new row stays hidden and empty until plaatsRijen fills and shows it. Whether
// it gets a drag area is fixed here, which is why werkBij discards all rows when m_slepen flips.
Leerlinglijstrij* Leerlingenlijst::maakRij(const QString& id) {
    auto* r = new Leerlinglijstrij(&m_model->administratie(), m_vlak);
    r->setObjectName(u"rij:"_s + id);
    r->installEventFilter(this);
    if (m_slepen) {
        // Dragged onto an hour of the timetable; a click there selects nothing.
        auto* vlak = new Sleepvlak(r, Sleepbron{id, {}, {}});
        vlak->zetActief(true);
    }
    m_rijen.insert(id, r);
    return r;
}

// Makes, fills, positions and shows the rows around the visible part and hides the others. It may
// run at each scroll step, so existing rows with current content are only moved and restyled.
void Leerlingenlijst::plaatsRijen() {
    const QList<Leerling>& getoond = m_model->getoond();
    const int breedte = m_vlak->width();
    const int boven = m_rol->verticalScrollBar()->value();
    const int onder = boven + m_rol->viewport()->height();
    // A screen's height of rows on either side is ready before it scrolls into view.
    const int marge = m_rol->viewport()->height();
    // Were rows 50 high, the viewport 400 and the scroll position 1000, this gives (1000 - 400 -
    // 6) / 50 = 11, and the last row (1400 + 400 - 6) / 50 = 35. Near the top the result is
    // negative and becomes 0. For an empty list the last index is -1, so the loop does not run.
    const qsizetype eerste = std::max<qsizetype>(0, (boven - marge - randBoven) / Leerlinglijstrij::hoogte);
    const qsizetype laatste =
        std::min<qsizetype>(getoond.size() - 1, (onder + marge - randBoven) / Leerlinglijstrij::hoogte);
    QSet<QString> zichtbaar;
    const Administratie& a = m_model->administratie();
    // The main window's model may be gone before this column; the system clock then takes over.
    const QDateTime nu = m_hoofd ? m_hoofd->klok().nu() : QDateTime::currentDateTime();
    const QSet<QString> selectie = m_model->selectie();
    for (qsizetype i = eerste; i <= laatste; ++i) {
        const Leerling& leerling = getoond[i];
        Leerlinglijstrij* r = m_rijen.value(leerling.id);
        if (!r)
            r = maakRij(leerling.id);
        if (!m_actueel.contains(leerling.id)) {
            r->zet(leerling, Rijteksten::inhoud(a, leerling, m_model->regel(), nu));
            m_actueel.insert(leerling.id);
        }
        // Set on each pass because a row made just now has missed the earlier calls of
        // werkStaatBij.
        r->zetStaat(selectie.contains(leerling.id), m_model->zweeftOver() == leerling.id);
        r->setGeometry(0, randBoven + int(i) * Leerlinglijstrij::hoogte, breedte, Leerlinglijstrij::hoogte);
        r->show();
        zichtbaar.insert(leerling.id);
    }
    // Covers rows scrolled out of range as well as pupils no longer among those shown. They are
    // kept, so coming back needs no new widget.
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        if (!zichtbaar.contains(it.key()))
            it.value()->hide();
    if (m_model->toevoegknop()) {
        const QSize maat = m_toevoegen->sizeHint();
        m_toevoegen->setGeometry(0, randBoven + int(getoond.size()) * Leerlinglijstrij::hoogte, maat.width(),
                                 maat.height());
    }
}

void Leerlingenlijst::werkStaatBij() {
    const QSet<QString> selectie = m_model->selectie();
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        it.value()->zetStaat(selectie.contains(it.key()), m_model->zweeftOver() == it.key());
}

// Scrolls only for a single selected pupil; with several there is no one row to go to, and a pupil
// who is not shown has no place.
void Leerlingenlijst::naarSelectie() {
    const QSet<QString> selectie = m_model->selectie();
    if (selectie.size() != 1)
        return;
    const qsizetype plek = m_model->getoondeIds().indexOf(*selectie.cbegin());
    if (plek < 0)
        return;
    // Aims at the row's middle with half a row as margin, which brings the whole row into view.
    // Were rows 50 high, index 2 would give 6 + 100 + 25 = 131, covering 106 to 156. It works from
    // the index, so the row need not exist yet.
    const int midden = randBoven + int(plek) * Leerlinglijstrij::hoogte + Leerlinglijstrij::hoogte / 2;
    m_rol->ensureVisible(0, midden, 0, Leerlinglijstrij::hoogte / 2);
}

// The menu deletes itself on closing. One that is never opened never closes, so the caller must
// dispose of it, as eventFilter does with an empty menu.
QMenu* Leerlingenlijst::maakMenu(const QString& leerlingId) {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"leerlingmenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList ids = m_model->menuIds(leerlingId);
    menu->setProperty("ids", ids);
    Leerlingmenu::vul(*menu, ids, *m_acties);
    return menu;
}

// Handles events of three kinds of object: the scroll area, its viewport and the rows. Returning
// true keeps the event from its target.
bool Leerlingenlijst::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_rol && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        const int richting = toets->key() == Qt::Key_Up ? -1 : toets->key() == Qt::Key_Down ? 1 : 0;
        // Only a bare arrow key moves the selection. When stap declines, the key goes on to the
        // scroll area.
        if (richting != 0 && toets->modifiers() == Qt::NoModifier && m_model->stap(richting))
            return true;
        return false;
    }
    // The viewport can change size while the column does not, for instance when the scroll bar
    // appears, so resizeEvent alone would not catch this.
    if (object == m_rol->viewport() && gebeurtenis->type() == QEvent::Resize) {
        if (m_leeg)
            m_leeg->setGeometry(m_rol->rect());
        return false;
    }
    auto* r = qobject_cast<Leerlinglijstrij*>(object);
    if (!r)
        return QWidget::eventFilter(object, gebeurtenis);
    const QString id = r->leerlingId();
    switch (gebeurtenis->type()) {
    case QEvent::Enter:
        m_model->betreed(id);
        break;
    case QEvent::Leave:
        m_model->verlaat(id);
        break;
    case QEvent::MouseButtonPress: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        // A press beside the capsule, with another button or on the timetable is left to the row.
        if (m_model->kiesbaar() && muis->button() == Qt::LeftButton &&
            r->capsule().contains(muis->position())) {
            // Rows are not what listens to keys: the focus goes to the scroll area so that the
            // arrows and Ctrl+A work after a click.
            m_rol->setFocus(Qt::MouseFocusReason);
            m_model->klik(id, muis->modifiers());
            return true;
        }
        break;
    }
    case QEvent::ContextMenu: {
        // On the timetable the event is swallowed without opening a menu.
        if (!m_model->kiesbaar())
            return true;
        auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
        QMenu* menu = maakMenu(id);
        if (menu->isEmpty())
            menu->deleteLater();
        else
            menu->popup(vraag->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

void Leerlingenlijst::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    if (m_leeg)
        m_leeg->setGeometry(m_rol->rect());
}

void Leerlingenlijst::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (m_model->neemtAan(*gebeurtenis->mimeData(), gebeurtenis->source()))
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}

// The question is put again at each move, as the answer given on entering does not bind later move
// events.
void Leerlingenlijst::dragMoveEvent(QDragMoveEvent* gebeurtenis) {
    if (m_model->neemtAan(*gebeurtenis->mimeData(), gebeurtenis->source()))
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}

// Unlike the two handlers above, this carries out the change; the drop is accepted only if the
// model reports that it did.
void Leerlingenlijst::dropEvent(QDropEvent* gebeurtenis) {
    if (m_model->neemUitLesuur(*gebeurtenis->mimeData(), gebeurtenis->source()))
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}
