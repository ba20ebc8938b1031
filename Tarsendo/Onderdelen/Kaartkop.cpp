/*
 * Builds the header line of a card and the labelled rows of a form. The Formregel constructors
 * differ only in what leads the row; each fixes that widget at 120 wide and leaves the layout to
 * bouw. Which of m_kop and m_label is set decides later how zetFout shows an error.
 */
#include "Tarsendo/Onderdelen/Kaartkop.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Veldkop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

Kaartkop::Kaartkop(const QString& titel, const QString& symbool, QWidget* rechts, QWidget* ouder)
    : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    rij->addWidget(new Symbooltegel(symbool, {}));
    m_titel = new QLabel(titel);
    m_titel->setTextFormat(Qt::PlainText);
    m_titel->setFont(Letters::callout(QFont::DemiBold));
    rij->addWidget(m_titel);
    // The title and the trailing view stay at least 6 points apart, also when it is empty.
    rij->addSpacerItem(new QSpacerItem(6, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (rechts)
        rij->addWidget(rechts);
}

Formregel::Formregel(const QString& label, QWidget* inhoud, bool fout, bool eerste, QWidget* ouder)
    : QWidget(ouder) {
    // The width is fixed and the text wraps, so a long label makes the row taller and leaves the
    // content column in place.
    m_label = new QLabel(label);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFixedWidth(120);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zetFout(fout);
    bouw(m_label, inhoud, eerste);
}

Formregel::Formregel(Veldkop* kop, QWidget* inhoud, bool eerste, QWidget* ouder) : QWidget(ouder) {
    m_kop = kop;
    m_label = kop->label();
    kop->setFixedWidth(120);
    bouw(kop, inhoud, eerste);
}

// Leaves m_label and m_kop null, so zetFout has no effect on such a row.
Formregel::Formregel(QWidget* kop, QWidget* inhoud, bool eerste, QWidget* ouder) : QWidget(ouder) {
    kop->setFixedWidth(120);
    bouw(kop, inhoud, eerste);
}

void Formregel::bouw(QWidget* kop, QWidget* inhoud, bool eerste) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    // The first row keeps m_lijn null, which is what heeftLijn reports.
    if (!eerste) {
        m_lijn = new Balklijn;
        kolom->addWidget(m_lijn);
    }
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 8, 0, 8);
    rij->setSpacing(12);
    // One-line fields sit level with their label; taller content starts at the label's line.
    const bool hoog = inhoud->sizeHint().height() > 40;
    // The height is judged once, while the row is built; content that grows past 40 later keeps
    // the alignment chosen here.
    rij->addWidget(kop, 0, hoog ? Qt::AlignTop : Qt::AlignVCenter);
    // The content column starts at the same place in every row; content that does not grow keeps
    // its own width at the leading edge.
    if (inhoud->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag) {
        rij->addWidget(inhoud, 1, hoog ? Qt::AlignTop : Qt::AlignVCenter);
    } else {
        // Fixed and Maximum policies lack the grow flag and end up here; the stretch after the
        // content takes the remaining width.
        rij->addWidget(inhoud, 0, Qt::AlignLeft | (hoog ? Qt::AlignTop : Qt::AlignVCenter));
        rij->addStretch(1);
    }
    kolom->addLayout(rij);
}

void Formregel::zetFout(bool fout) {
    // Tested before m_label, which is also set when a Veldkop leads the row; the Veldkop then
    // handles its own error look.
    if (m_kop) {
        m_kop->zetFout(fout);
        return;
    }
    if (!m_label)
        return;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, fout ? Palet::oranje() : Palet::secundair());
    m_label->setPalette(p);
}
