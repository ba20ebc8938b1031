#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"

#include <QWidget>

class Keuzelijst;

// The pill with which a list is narrowed down by one property. An unset filter shows its title and
// the name of its default; a set one only the chosen name, in the accent colours, with a cross that
// puts the default back. The screen owns the value and does the filtering.
class Filterpil : public QWidget {
    Q_OBJECT

public:
    Filterpil(const QString& titel, QVariant selectie, QVariant standaard, QList<Keuze> keuzes,
              bool vast = false, QWidget* ouder = nullptr);

    // The text the pill shows, and whether it shows as set.
    static bool actief(const QVariant& selectie, const QVariant& standaard, bool vast);
    static QString tekst(const QString& titel, const QVariant& selectie, const QVariant& standaard,
                         const QList<Keuze>& keuzes, bool vast);

    bool actief() const { return actief(m_selectie, m_standaard, m_vast); }
    QString tekst() const { return tekst(m_titel, m_selectie, m_standaard, m_keuzes, m_vast); }
    // The text as it shows now: whole, or cut off with "…" in a pill narrower than it likes; then
    // whole in its tooltip.
    QString getoond() const;

    const QVariant& selectie() const { return m_selectie; }
    void zetSelectie(const QVariant& selectie);
    void zetKeuzes(QList<Keuze> keuzes);
    const QList<Keuze>& keuzes() const { return m_keuzes; }

    // The two things a click does.
    void open();
    void laatLos();
    bool isOpen() const;
    Keuzelijst* lijst() const { return m_lijst; }

    QSize sizeHint() const override;

signals:
    // Only for the teacher's own choices (a row, the cross), never for zetSelectie.
    void selectieGekozen(const QVariant& selectie);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool event(QEvent*) override;

private:
    QRectF kruisvak() const;
    void kies(const QVariant& waarde);

    QString m_titel;
    QVariant m_selectie;
    QVariant m_standaard;
    QList<Keuze> m_keuzes;
    bool m_vast;
    bool m_erboven = false;
    Keuzelijst* m_lijst = nullptr;
};
