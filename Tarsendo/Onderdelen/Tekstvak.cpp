/*
 * Builds text boxes whose height follows a dragged grip, and pairs of them that keep one height.
 * The grip reports the start value and the pointer's offset; the box clamps their sum, resizes
 * itself and signals. The pair holds that height provisionally, applies it to both boxes and
 * writes it to the preferences at release. A change of that preference, from here or elsewhere, is
 * applied to both boxes by the same method.
 */
#include "Tarsendo/Onderdelen/Tekstvak.h"

#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class Hoekgreepje : public Greep {
public:
    Hoekgreepje() : Greep(Richting::verticaal) {
        setFixedSize(18, 18);
        setCursor(Qt::SizeVerCursor);
        setToolTip(u"Sleep om de velden hoger of lager te maken"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(Palet::tertiair(), 1.2, Qt::SolidLine, Qt::RoundCap));
        const QRectF v(6, 6, 8, 8); // 8 by 8, 4 in from the 18-point square's bottom-right
        schilder.drawLine(QPointF(v.right(), v.top()), QPointF(v.left(), v.bottom()));
        schilder.drawLine(QPointF(v.right(), v.center().y()), QPointF(v.center().x(), v.bottom()));
    }
};

// A field of one purpose: Tab and Shift+Tab go on to the next widget and back, and Tab with Ctrl or
// Alt types no tab character either but goes to what holds the field.
class Veldeditor : public QPlainTextEdit {
public:
    explicit Veldeditor(const QString& tekst) : QPlainTextEdit(tekst) { setTabChangesFocus(true); }

protected:
    void keyPressEvent(QKeyEvent* toets) override {
        if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab) {
            toets->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(toets);
    }
};

class Veldkaart : public QWidget {
public:
    explicit Veldkaart(Veldstijl stijl) : m_stijl(stijl) {
        if (stijl == Veldstijl::kaart) {
            auto* schaduw = new QGraphicsDropShadowEffect(this);
            schaduw->setColor(QColor(0, 0, 0, 10));
            schaduw->setBlurRadius(14);
            schaduw->setOffset(0, 3);
            setGraphicsEffect(schaduw);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        const bool kaart = m_stijl == Veldstijl::kaart;
        Vorm::afgerond(schilder, rect(), kaart ? 13 : 11, kaart ? Palet::kaartvlak() : Palet::tweedevlak(),
                       Palet::randlijn());
    }

private:
    Veldstijl m_stijl;
};

} // namespace

Greep::Greep(Richting richting, QWidget* ouder) : QWidget(ouder), m_richting(richting) {}

void Greep::mousePressEvent(QMouseEvent* muis) {
    // The position is global because the grip moves along with the box it resizes; local
    // coordinates would shift under the pointer.
    if (muis->button() == Qt::LeftButton)
        m_neer = muis->globalPosition();
}

void Greep::mouseMoveEvent(QMouseEvent* muis) {
    if (!m_neer)
        return;
    // The offset counts from the press, not from the previous move. Past a limit the height
    // therefore stays in step with the pointer: from 100, an offset of 900 is held at 900, and
    // going back to 750 gives 850.
    const QPointF verschil = muis->globalPosition() - *m_neer;
    const double d = m_richting == Richting::verticaal ? verschil.y() : verschil.x();
    // The distance counts in both directions, so a sideways move also starts a vertical drag, with
    // `d` at 0. Once started this test no longer applies, and returning to the starting point
    // restores the start value.
    if (!m_begin && QLineF(QPointF(), verschil).length() < 1)
        return; // less than a point: not yet a drag
    if (!m_begin)
        m_begin = huidige ? huidige() : 0;
    if (sleep)
        sleep(*m_begin, d);
}

void Greep::mouseReleaseEvent(QMouseEvent*) {
    // Read before the reset, because `losgelaten` is for real drags: a click that never moved a
    // point ends without it. The state is cleared before the callback runs.
    const bool gesleept = m_begin.has_value();
    m_neer.reset();
    m_begin.reset();
    if (gesleept && losgelaten)
        losgelaten();
}

Tekstvak::Tekstvak(const QString& tekst, double hoogte, bool kaal, QWidget* ouder)
    : QWidget(ouder), m_editor(new Veldeditor(tekst)), m_hoogte(hoogte) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setFont(Letters::body());
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    m_editor->document()->setDocumentMargin(2);
    // Lines wrap at the box's width, anywhere in a long word too; the range QPlainTextEdit keeps for a
    // bar sideways still holds the width before a wrap, and would show a bar with nothing to scroll.
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (kaal)
        kolom->addWidget(m_editor);
    else
        kolom->addWidget(new Kader(m_editor));
    // The grip is a child outside the layout, so it can lie over the editor's corner;
    // `resizeEvent` puts it there.
    m_greep = new Hoekgreepje;
    m_greep->setParent(this);
    m_greep->huidige = [this] { return m_hoogte; };
    m_greep->sleep = [this](double begin, double d) {
        // Clamped first, so the signal carries the height the box really has.
        zetHoogte(gesleept(begin, d));
        emit hoogteGesleept(m_hoogte);
    };
    m_greep->losgelaten = [this] { emit losgelaten(); };
    // Connected after the editor got its first text, so construction reports no change. Later
    // calls of `zetTekst` with a different text do report one, just as typing does.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { emit tekstGewijzigd(this->tekst()); });
    zetHoogte(hoogte);
}

double Tekstvak::gesleept(double begin, double verschuiving) {
    // From 120, a movement of -200 would give -80 and becomes 30.
    return std::min(std::max(begin + verschuiving, kleinste), grootste);
}

QString Tekstvak::tekst() const {
    return m_editor->toPlainText();
}

void Tekstvak::zetTekst(const QString& tekst) {
    // Setting the same text again would reset the cursor and the undo history. The test also ends
    // the circle when a listener of `tekstGewijzigd` hands the text straight back.
    if (tekst != this->tekst())
        m_editor->setPlainText(tekst);
}

void Tekstvak::zetHoogte(double hoogte) {
    // A stored height outside the limits is shown as it is until the next drag.
    m_hoogte = hoogte;
    // Only the editor gets whole points: at 80.6 it is 81 high, while `m_hoogte` keeps 80.6 as the
    // start of the next drag.
    m_editor->setFixedHeight(qRound(hoogte));
}

void Tekstvak::resizeEvent(QResizeEvent*) {
    m_greep->move(width() - m_greep->width(), height() - m_greep->height());
    // The editor covers the same corner, so the grip must lie on top to be seen and caught.
    m_greep->raise();
}

Veldenpaar::Veldenpaar(Lesveld links, Lesveld rechts, bool naastElkaar, Veldstijl stijl,
                       Voorkeuren& voorkeuren, const QString& sleutel, double standaard, QWidget* ouder)
    : QWidget(ouder), m_stijl(stijl), m_voorkeuren(voorkeuren), m_sleutel(sleutel), m_standaard(standaard) {
    QBoxLayout* laag = naastElkaar ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(naastElkaar && stijl == Veldstijl::kaart ? 16 : 14);
    // Side by side, top alignment lets each field keep its own height instead of stretching to the
    // taller one; the equal stretch divides the width.
    laag->addWidget(maakVeld(links, 0), 1, naastElkaar ? Qt::AlignTop : Qt::Alignment());
    laag->addWidget(maakVeld(rechts, 1), 1, naastElkaar ? Qt::AlignTop : Qt::Alignment());
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& s) {
        if (s == m_sleutel)
            toonHoogte();
    });
    toonHoogte();
}

double Veldenpaar::hoogte() const {
    // A running drag goes first, then the stored height, then the default. With 90 as default, 140
    // stored and a drag at 200 this gives 200, so a preference changed during a drag does not make
    // the boxes jump.
    return m_tijdensSlepen.value_or(m_voorkeuren.getal(m_sleutel).value_or(m_standaard));
}

void Veldenpaar::toonHoogte() {
    for (auto* vak : m_vakken)
        if (vak)
            vak->zetHoogte(hoogte());
}

QWidget* Veldenpaar::maakVeld(const Lesveld& veld, int plaats) {
    const bool kaart = m_stijl == Veldstijl::kaart;
    auto* kaartje = new Veldkaart(m_stijl);
    auto* kolom = new QVBoxLayout(kaartje);
    if (kaart)
        kolom->setContentsMargins(14, 11, 14, 8);
    else
        kolom->setContentsMargins(12, 9, 12, 6);
    kolom->setSpacing(kaart ? 8 : 5);

    auto* kop = new QHBoxLayout;
    kop->setSpacing(kaart ? 8 : 6);
    const QColor stil = Vorm::metDekking(Palet::primair(), 0.72);
    auto* tegel = new Symbooltegel(veld.symbool, {kaart ? 24 : 14, kaart ? 12.0 : 13.0, 7});
    if (!kaart)
        tegel->zetKaal(true, stil);
    kop->addWidget(tegel);
    auto* titel = new QLabel(veld.label);
    titel->setTextFormat(Qt::PlainText);
    titel->setFont(Letters::callout(QFont::DemiBold));
    if (!kaart) {
        QPalette p = titel->palette();
        p.setColor(QPalette::WindowText, stil);
        titel->setPalette(p);
    }
    kop->addWidget(titel);
    kop->addSpacerItem(new QSpacerItem(6, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (veld.extra)
        kop->addWidget(veld.extra);
    if (veld.uitleg)
        kop->addWidget(new Infoknop(m_voorkeuren, *veld.uitleg, veld.label));
    kolom->addLayout(kop);

    // Without a frame of its own, since the surrounding `Veldkaart` already draws one.
    auto* vak = new Tekstvak(veld.tekst, hoogte(), true);
    if (veld.aanzet)
        vak->editor()->setPlaceholderText(*veld.aanzet);
    m_vakken[plaats] = vak;
    connect(vak, &Tekstvak::hoogteGesleept, this, [this](double h) {
        m_tijdensSlepen = h; // the preferences are written at release only
        // This also sets the box being dragged. `zetHoogte` emits nothing, so the signal does not
        // come round again.
        toonHoogte();
    });
    connect(vak, &Tekstvak::losgelaten, this, [this] {
        // The provisional height is emptied before the write, so a handler that runs during `zet`
        // reads the stored height. Without a drag value nothing is written.
        if (const auto h = std::exchange(m_tijdensSlepen, std::nullopt))
            m_voorkeuren.zet(m_sleutel, *h);
        toonHoogte();
    });
    connect(vak, &Tekstvak::tekstGewijzigd, this,
            plaats == 0 ? &Veldenpaar::linksGewijzigd : &Veldenpaar::rechtsGewijzigd);
    kolom->addWidget(vak);
    return kaartje;
}
