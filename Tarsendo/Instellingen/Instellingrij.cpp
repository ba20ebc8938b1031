/*
 * Lays out one settings row in its constructor: an optional line on top, then the texts at the
 * left, with the pill and the end widget beside them. Parts that are left out keep their null
 * member, which the accessors pass on, so callers must test for it.
 */
#include "Tarsendo/Instellingen/Instellingrij.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

Instellingrij::Instellingrij(const QString& titel, const QString& ondertitel, std::optional<Status> status,
                             bool eerste, Qt::Alignment uitlijning, QWidget* rechts, QWidget* ouder)
    : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    // The first row of a card gets no line, and heeftLijn reads that from the null pointer.
    if (!eerste) {
        m_lijn = new Balklijn;
        kolom->addWidget(m_lijn);
    }
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 7, 0, 7);
    rij->setSpacing(10);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(1);
    m_titel = new QLabel;
    zetTekst(m_titel, titel);
    m_titel->setObjectName(QStringLiteral("titel"));
    m_titel->setFont(Letters::body(QFont::Medium));
    m_titel->setWordWrap(true);
    teksten->addWidget(m_titel);
    if (!ondertitel.isEmpty()) {
        m_ondertitel = new QLabel;
        zetTekst(m_ondertitel, ondertitel);
        m_ondertitel->setObjectName(QStringLiteral("ondertitel"));
        m_ondertitel->setFont(Letters::caption());
        m_ondertitel->setWordWrap(true);
        QPalette p = m_ondertitel->palette();
        p.setColor(QPalette::WindowText, Palet::secundair());
        m_ondertitel->setPalette(p);
        teksten->addWidget(m_ondertitel);
    }
    rij->addLayout(teksten, 1);
    rij->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // Only the vertical part counts: AlignRight | AlignTop leaves AlignTop. Without a vertical
    // flag the result is 0, and the layout lets the widget fill its cell.
    const Qt::Alignment lijn = uitlijning & Qt::AlignVertical_Mask;
    if (status) {
        m_status = new Statuspil(status->tekst, status->kleur);
        rij->addWidget(m_status, 0, lijn);
    }
    // The row sets its own font on the widget it is given, replacing one set earlier.
    if (rechts) {
        rechts->setFont(Letters::callout());
        rij->addWidget(rechts, 0, lijn);
    }
    // Joining the column makes the row the parent, and so the owner, of the labels, the pill and
    // the end widget.
    kolom->addLayout(rij);
}
