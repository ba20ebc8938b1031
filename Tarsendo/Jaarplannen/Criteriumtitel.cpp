/*
 * Puts a criterion's number and its italic text side by side in one row, with a tooltip that names
 * the criterion.
 */
#include "Tarsendo/Jaarplannen/Criteriumtitel.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Criteriumtitel::Criteriumtitel(const Criterium& criterium, QWidget* ouder) : QWidget(ouder) {
    QFont nummerletters = Letters::vasteBreedte(Letters::Stijl::caption);
    nummerletters.setWeight(QFont::DemiBold);
    // The leading `::` is needed, because the member `tekstlabel()` hides the free function of
    // that name.
    m_nummer = ::tekstlabel(QString::number(criterium.nummer) + u'.', nummerletters, Palet::accent());
    QFont tekstletters = Letters::callout();
    tekstletters.setItalic(true);
    m_tekst = ::tekstlabel(criterium.tekst, tekstletters, Palet::secundair(), true);

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    // The number stays on the first line, level with the text's first baseline.
    const int verschil = QFontMetrics(tekstletters).ascent() - QFontMetrics(nummerletters).ascent();
    // Ascents of 12 for the text and 9 for the number push the number down by 3. When the number's
    // font is the taller one, the difference is negative and the margin stays 0.
    m_nummer->setContentsMargins(0, std::max(verschil, 0), 0, 0);
    rij->addWidget(m_nummer, 0, Qt::AlignTop);
    rij->addWidget(m_tekst, 1, Qt::AlignTop);
    setToolTip(hulptekst(criterium.nummer));
}

QString Criteriumtitel::hulptekst(qint64 nummer) {
    return u"Criterium %1 uit het leerplan"_s.arg(nummer);
}
