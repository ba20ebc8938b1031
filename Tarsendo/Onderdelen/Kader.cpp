/*
 * Provides the parts around form fields: a painted frame, a label in capitals and a grid that
 * spreads fields over columns. Kader derives its colours from the current style at each paint, so
 * a style change needs only new margins and a repaint. Veldenrij lays its fields out again when
 * one is added or when a resize changes the number of columns.
 */
#include "Tarsendo/Onderdelen/Kader.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

Kader::Kader(QWidget* inhoud, Stijl stijl, QWidget* ouder) : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setSpacing(0);
    if (inhoud)
        rij->addWidget(inhoud, 1, Qt::AlignVCenter);
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Comes after the layout is made, because zetStijl sets the margins on layout().
    zetStijl(stijl);
}

void Kader::zetStijl(Stijl stijl) {
    m_stijl = stijl;
    if (stijl.strak)
        layout()->setContentsMargins(6, 3, 6, 3);
    else
        layout()->setContentsMargins(10, 7, 10, 7);
    update();
}

QColor Kader::vulling() const {
    // The error look is tested first, here and in rand(), so both colours agree when several flags
    // are set.
    if (m_stijl.fout)
        return Vorm::metDekking(Palet::oranje(), 0.06);
    if (m_stijl.kaal)
        return Qt::transparent;
    return Palet::quinair();
}

QColor Kader::rand() const {
    if (m_stijl.fout)
        return Palet::oranje();
    if (m_stijl.kaal)
        return Palet::randlijn();
    return Palet::quaternair();
}

void Kader::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::afgerond(schilder, rect(), 7, vulling(), rand());
}

Veldlabel::Veldlabel(const QString& tekst, QWidget* ouder) : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(tekst.toUpper());
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(Letters::kleineKapitalen(0.9));
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    m_label->setPalette(p);
    rij->addWidget(m_label);
}

QString Veldlabel::getoond() const {
    return m_label->text();
}

void Veldlabel::zetTekst(const QString& tekst) {
    m_label->setText(tekst.toUpper());
}

Veldenrij::Veldenrij(double minimum, std::optional<int> kolommen, QWidget* ouder)
    : QWidget(ouder), m_minimum(minimum), m_kolommen(kolommen) {
    auto* rooster = new QGridLayout(this);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setHorizontalSpacing(14);
    rooster->setVerticalSpacing(14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Veldenrij::voegToe(QWidget* veld) {
    m_velden << veld;
    veld->setParent(this);
    // The count is never below 1, so 0 matches no count and forces herschik to place the new
    // field.
    m_geschikt = 0;
    herschik();
}

int Veldenrij::aantalKolommen() const {
    if (m_kolommen)
        return qMax(1, *m_kolommen);
    // As many columns of at least `minimum` as fit, never fewer than one.
    const int breedte = width();
    // Each column counts with one gap, and the 14 added to the width makes up for the last column
    // having none. With a minimum of 200, three columns need 628: (628 + 14) / 214 = 3, while 627
    // gives 2.
    return qMax(1, int((breedte + 14) / (m_minimum + 14)));
}

void Veldenrij::resizeEvent(QResizeEvent*) {
    herschik();
}

void Veldenrij::herschik() {
    const int n = aantalKolommen();
    if (n == m_geschikt)
        return;
    m_geschikt = n;
    auto* rooster = static_cast<QGridLayout*>(layout());
    for (auto* veld : m_velden)
        rooster->removeWidget(veld);
    // A QGridLayout keeps columns it once had, so their old stretch would go on taking width after
    // the count drops.
    for (int i = 0; i < rooster->columnCount(); ++i) {
        rooster->setColumnStretch(i, 0);
        rooster->setColumnMinimumWidth(i, 0);
    }
    // Fills row by row: with 3 columns, the field at index 4 goes to row 1, column 1.
    for (int i = 0; i < m_velden.size(); ++i)
        rooster->addWidget(m_velden[i], i / n, i % n, Qt::AlignTop | Qt::AlignLeft);
    for (int i = 0; i < n; ++i) {
        rooster->setColumnStretch(i, 1);
        // Only a fixed number of columns enforces the minimum. With a fitted number it stays 0, so
        // the row can become narrower and drop a column.
        rooster->setColumnMinimumWidth(i, m_kolommen ? int(m_minimum) : 0);
    }
}
