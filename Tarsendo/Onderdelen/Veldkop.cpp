/*
 * Lays a plain-text label and an optional required mark in a tight row, and recolours the label
 * through its palette whenever the error state is set.
 */
#include "Tarsendo/Onderdelen/Veldkop.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Verplichtteken.h"

#include <QHBoxLayout>
#include <QLabel>

Veldkop::Veldkop(const QString& label, bool verplicht, bool fout, QWidget* ouder) : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(2);
    m_label = new QLabel(label);
    m_label->setTextFormat(Qt::PlainText);
    rij->addWidget(m_label, 0, Qt::AlignVCenter);
    if (verplicht) {
        m_teken = new Verplichtteken;
        rij->addWidget(m_teken, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width, so the mark stays right behind the text.
    rij->addStretch(1);
    zetFout(fout);
}

void Veldkop::zetFout(bool fout) {
    m_fout = fout;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, fout ? Palet::oranje() : Palet::secundair());
    m_label->setPalette(p);
}
