#include "Tarsendo/Hoofdscherm/Zijbalksectie.h"

#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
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

void Zijbalksectie::zetDicht(bool dicht) {
    m_kop->setContentsMargins(10, dicht ? 2 : 8, 0, dicht ? 0 : 2);
    for (Zijbalkrij* rij : findChildren<Zijbalkrij*>(Qt::FindDirectChildrenOnly))
        rij->zetDicht(dicht);
}

int Zijbalksectie::hoogte() const {
    // Added up from the parts: the layout may not have caught up with a change of density yet.
    int hoogte = m_kop->sizeHint().height();
    for (int i = 1; i < m_lagen->count(); ++i)
        if (const QWidget* w = m_lagen->itemAt(i)->widget(); w && !w->isHidden())
            hoogte += m_lagen->spacing() + w->sizeHint().height();
    return hoogte;
}
