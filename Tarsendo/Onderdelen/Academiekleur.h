#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Academiepalet.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <optional>

class Focusring;

// What the components draw of an academy.
struct Academieschets {
    QString id;
    QString naam;
    std::optional<QString> kleur; // hexadecimal, "#332288"; absent or empty: none chosen

    static Academieschets van(const Academie& academie);
    static QList<Academieschets> van(const QList<Academie>& academies);

    bool operator==(const Academieschets&) const = default;
};

// A colour from a hexadecimal text: every "#" removed, leading white space and an optional 0x
// skipped, hexadecimal digits read as far as they go (none: black); the low 24 bits are the colour.
QColor kleurUitHex(QStringView tekst);
// The academy's own colour, else the palette colour of its id; the secondary ink without either.
QColor academiekleur(const std::optional<Academieschets>& academie);

// A small dot in an academy's colour.
class Academiestip : public QWidget {
    Q_OBJECT

public:
    Academiestip(std::optional<Academieschets> academie, qreal maat, QWidget* ouder = nullptr);
    Academiestip(const Academie& academie, qreal maat, QWidget* ouder = nullptr)
        : Academiestip(Academieschets::van(academie), maat, ouder) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Academieschets> m_academie;
    qreal m_maat;
};

// The card of one school year of a pupil: year, grade and subjects; a button in a row of cards.
class Jaarkaart : public QAbstractButton {
    Q_OBJECT

public:
    Jaarkaart(const QString& jaar, const QString& leerjaar, const QStringList& vakken, bool huidig,
              QWidget* ouder = nullptr);

    void zetHuidig(bool huidig);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_jaar;
    QString m_leerjaar;
    QStringList m_vakken;
    bool m_huidig;
    Focusring* m_focusring;
};
