/*
 * Builds a card with a header on top and a column below it that starts empty; rows land there in
 * the order in which they are added.
 */
#include "Tarsendo/Onderdelen/Deel.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"

#include <QVBoxLayout>

Deel::Deel(const QString& titel, const QString& symbool, QWidget* ouder) : Blokkaart(new QWidget, ouder) {
    auto* kolom = new QVBoxLayout(inhoud());
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    m_kop = new Kaartkop(titel, symbool);
    kolom->addWidget(m_kop);
    m_regels = new QVBoxLayout;
    m_regels->setContentsMargins(0, 0, 0, 0);
    m_regels->setSpacing(0);
    kolom->addLayout(m_regels);
}

void Deel::voegToe(QWidget* regel) {
    m_regels->addWidget(regel);
}
