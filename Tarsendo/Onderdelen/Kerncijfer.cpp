/*
 * Shows a caption with a figure below it, both as plain text, so markup in a value appears
 * literally. The labels themselves hold the texts: the getters read them back, and zetWaarde
 * replaces only the figure.
 */
#include "Tarsendo/Onderdelen/Kerncijfer.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QVBoxLayout>

Kerncijfer::Kerncijfer(const QString& label, const QString& waarde, QWidget* ouder) : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(2);
    m_label = new QLabel(label);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(Letters::callout());
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    m_label->setPalette(p);
    m_waarde = new QLabel(waarde);
    m_waarde->setTextFormat(Qt::PlainText);
    m_waarde->setFont(Letters::stijl(Letters::Stijl::title2, QFont::Normal, true));
    // Aligned left, each label keeps its own width instead of being stretched across the column.
    kolom->addWidget(m_label, 0, Qt::AlignLeft);
    kolom->addWidget(m_waarde, 0, Qt::AlignLeft);
}

QString Kerncijfer::label() const {
    return m_label->text();
}

QString Kerncijfer::waarde() const {
    return m_waarde->text();
}

void Kerncijfer::zetWaarde(const QString& waarde) {
    m_waarde->setText(waarde);
}
