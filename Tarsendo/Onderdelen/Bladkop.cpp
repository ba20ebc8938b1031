/*
 * Builds the head and foot of a sheet from nested layouts, each closed off by a thin line on the
 * side of the content: below the head, above the foot. The outer column has no margins, so that
 * the line runs the full width while the inner block or row keeps its own.
 */
#include "Tarsendo/Onderdelen/Bladkop.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

Bladkop::Bladkop(const QString& titel, std::optional<QString> ondertitel, QWidget* ouder) : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* blok = new QVBoxLayout;
    blok->setContentsMargins(20, 14, 20, 10);
    blok->setSpacing(2);
    m_titel = new Afkaplabel(titel);
    m_titel->setFont(Letters::systeem(19));
    blok->addWidget(m_titel);
    // Without a value no label is made; an empty string still makes one and takes up its line.
    if (ondertitel) {
        m_ondertitel = new QLabel(*ondertitel);
        // Shows markup such as "<b>" literally instead of letting QLabel interpret it.
        m_ondertitel->setTextFormat(Qt::PlainText);
        m_ondertitel->setFont(Letters::callout());
        QPalette p = m_ondertitel->palette();
        p.setColor(QPalette::WindowText, Palet::secundair());
        m_ondertitel->setPalette(p);
        blok->addWidget(m_ondertitel);
    }
    kolom->addLayout(blok);
    kolom->addWidget(new Balklijn);
}

Bladvoet::Bladvoet(const QList<QWidget*>& links, const QList<QWidget*>& rechts, QWidget* ouder)
    : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Balklijn);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(20, 12, 20, 12);
    rij->setSpacing(10);
    for (auto* w : links)
        rij->addWidget(w);
    // The stretch takes all spare width and pushes the second group to the right edge.
    rij->addStretch(1);
    for (auto* w : rechts)
        rij->addWidget(w);
    // Joining the column makes the given buttons children of this foot, which from then on deletes
    // them.
    kolom->addLayout(rij);
}

Balklijn::Balklijn(QWidget* ouder) : QWidget(ouder) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Balklijn::paintEvent(QPaintEvent*) {
    // The colour is asked for at each paint and not stored.
    QPainter(this).fillRect(rect(), Palet::scheiding());
}
