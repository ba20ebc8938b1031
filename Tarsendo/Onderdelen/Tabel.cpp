/*
 * Builds simple lists from small widgets: a painted frame that stacks rows, the rows themselves, a
 * header bar, a status pill and a mark for a cancelled lesson. A Tabelrij puts its texts, pill and
 * trailing content together once, in its constructor, and Tabel only stacks the rows it is given.
 * Which row is the first, and so has no line above it, is for the caller to say. Widgets passed in
 * become children of the row or table they are added to.
 */
#include "Tarsendo/Onderdelen/Tabel.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* label(const QString& tekst, const QFont& letters, const QColor& kleur) {
    return tekstlabel(tekst, letters, kleur);
}

// Shared by sizeHint and paintEvent: measuring with another font than the one drawn would make the
// pill too narrow or too wide.
QFont statusletters() {
    return Letters::kleineKapitalen(0.6);
}

} // namespace

Statuspil::Statuspil(const QString& tekst, const QColor& kleur, QWidget* ouder)
    : QWidget(ouder), m_tekst(tekst), m_kleur(kleur) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Statuspil::sizeHint() const {
    const QFontMetricsF maten(statusletters());
    // Leaves 7 points on either side of the text and 2 above and below. toSize rounds to the
    // nearest whole number, so a text of 30.4 would get 44 instead of 44.4; the extra point makes
    // it 45 and keeps the text whole. The capitals are measured, not the text as given, because
    // they are what is drawn.
    return QSizeF(maten.horizontalAdvance(getoond()) + 14, maten.height() + 4).toSize() + QSize(1, 0);
}

void Statuspil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // The background is a light tint of the text's own colour, so one colour sets the whole pill.
    Vorm::afgerond(schilder, rect(), 4, Vorm::metDekking(m_kleur, 0.16), {});
    schilder.setFont(statusletters());
    schilder.setPen(m_kleur);
    schilder.drawText(rect(), Qt::AlignCenter, getoond());
}

Tabel::Tabel(QWidget* ouder) : QWidget(ouder), m_rijen(new QVBoxLayout(this)) {
    // Child widgets are painted over their parent, so the margin of 1 keeps the rows from covering
    // the frame's outline.
    m_rijen->setContentsMargins(1, 1, 1, 1);
    m_rijen->setSpacing(0);
}

void Tabel::voegToe(QWidget* rij) {
    m_rijen->addWidget(rij);
}

void Tabel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::afgerond(schilder, rect(), 7, Palet::quinair(), Palet::quaternair());
}

Tabelrij::Tabelrij(const QString& titel, std::optional<QString> ondertitel, std::optional<Status> status,
                   bool eerste, QWidget* rechts, Qt::Alignment uitlijning, QWidget* ouder)
    : QWidget(ouder), m_lijn(!eerste) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    // The line goes in the outer column, which has no margins, and so runs the full width of the
    // row while the texts stay 11 points in.
    if (!eerste)
        kolom->addWidget(new Balklijn);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(11, 8, 11, 8);
    rij->setSpacing(12);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    // A long title gives way with "…" rather than widening the table.
    auto* t = afkaplabel(titel, Letters::callout(QFont::Medium), Palet::primair());
    teksten->addWidget(t);
    // An empty subtitle counts as none: no label is made, and ondertitel() stays null.
    if (ondertitel && !ondertitel->isEmpty()) {
        m_ondertitel = label(*ondertitel, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                             Palet::secundair());
        teksten->addWidget(m_ondertitel);
    }
    // Only the texts stretch, which pushes the pill and the trailing content to the right edge.
    rij->addLayout(teksten, 1);
    if (status) {
        m_status = new Statuspil(status->tekst, status->kleur);
        rij->addWidget(m_status, 0, uitlijning);
    }
    if (rechts) {
        // The attribute is set once setFont has been called on the widget itself. Such content
        // keeps its own text colour too, as the palette is changed only in this branch.
        if (!rechts->testAttribute(Qt::WA_SetFont)) { // content with a font of its own keeps it
            rechts->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
            QPalette p = rechts->palette();
            p.setColor(QPalette::WindowText, Palet::secundair());
            rechts->setPalette(p);
        }
        rij->addWidget(rechts, 0, uitlijning);
    }
    kolom->addLayout(rij);
}

Kolomkop::Kolomkop(const QString& titel, std::optional<QString> bijschrift, QWidget* extra, QWidget* ouder)
    : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 9, 12, 9);
    rij->setSpacing(8);
    rij->addWidget(label(titel, Letters::callout(QFont::DemiBold), Palet::primair()));
    // Pushes the extra content and the caption, in that order, to the right edge.
    rij->addStretch(1);
    if (extra)
        rij->addWidget(extra);
    if (bijschrift)
        rij->addWidget(label(*bijschrift, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                             Palet::secundair()));
}

void Kolomkop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.fillRect(rect(), Palet::tweedevlak());
    // Drawn after the fill, which would otherwise cover it: one point high, along the bottom edge.
    schilder.fillRect(QRect(0, height() - 1, width(), 1), Palet::scheiding());
}

Afgelastteken::Afgelastteken(std::optional<QString> reden, QWidget* ouder) : QWidget(ouder) {
    setFixedSize(12, 12);
    // An own reason is the teacher's text: never read as markup.
    setToolTip(Qt::convertFromPlainText(ingekort(tekst(reden))));
    // The accessible name gets the text directly, without the conversion and without passing
    // through `ingekort`.
    setAccessibleName(tekst(reden));
}

QString Afgelastteken::tekst(const std::optional<QString>& reden) {
    // A reason "ziek" gives "Ging niet door — ziek"; without a reason only the fixed words remain.
    return reden ? u"Ging niet door \u2014 "_s + *reden : u"Ging niet door"_s;
}

void Afgelastteken::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Iconen::teken(schilder, rect(), u"nosign", Palet::oranje());
}
