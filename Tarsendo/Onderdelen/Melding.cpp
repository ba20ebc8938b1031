/*
 * Shows a text in one of two child widgets, picked once by the kind given to the constructor.
 */
#include "Tarsendo/Onderdelen/Melding.h"

#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QVBoxLayout>

Melding::Melding(const QString& tekst, Soort soort, QWidget* ouder) : QWidget(ouder), m_soort(soort) {
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    if (soort == Soort::fout) {
        m_fout = new Foutblok(tekst);
        laag->addWidget(m_fout);
        // Just one of the two pointers is ever set; zetTekst and tekst tell the kinds apart by
        // m_fout being null.
        return;
    }
    m_label = new QLabel(tekst);
    // Characters such as < are shown as they are, not read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(Letters::callout());
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    m_label->setPalette(p);
    laag->addWidget(m_label);
}

void Melding::zetTekst(const QString& tekst) {
    if (m_fout)
        m_fout->zetTekst(tekst);
    else
        m_label->setText(tekst);
}

QString Melding::tekst() const {
    return m_fout ? m_fout->tekst() : m_label->text();
}
