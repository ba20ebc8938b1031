#include "Tarsendo/Hoofdscherm/Zijbalksectie.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QVBoxLayout>

Zijbalksectie::Zijbalksectie(const QString& titel, QWidget* ouder) : QWidget(ouder) {
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(1);
    m_kop = new QLabel(titel);
    m_kop->setTextFormat(Qt::PlainText);
    m_kop->setFont(Letters::caption(QFont::DemiBold));
    // Less room above the heading than the look gives: the sections fit a window of the usual size.
    m_kop->setContentsMargins(10, 8, 0, 2);
    QPalette palet = m_kop->palette();
    palet.setColor(QPalette::WindowText, Palet::tertiair());
    m_kop->setPalette(palet);
    m_lagen->addWidget(m_kop);
}

QString Zijbalksectie::titel() const {
    return m_kop->text();
}

void Zijbalksectie::voegToe(QWidget* inhoud) {
    m_lagen->addWidget(inhoud);
}
