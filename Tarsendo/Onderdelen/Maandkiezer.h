#pragma once

#include "Kern/Basis/Klok.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

// The days of one month for the month calendar, in the Belgian calendar with Monday first: the empty
// cells before the first day, then the start of every day of the month.
namespace Maandrooster {
QList<std::optional<QDateTime>> cellen(const QDateTime& maand);
// "December 2026": the month written out, every word with a capital.
QString titel(const QDateTime& maand);
// A moment in the month `stappen` months on (or back); the same moment when none can be formed.
QDateTime verzet(const QDateTime& maand, int stappen);
bool zelfdeDag(const QDateTime& a, const QDateTime& b);
} // namespace Maandrooster

// A small month calendar in which the teacher picks one day.
class Maandkiezer : public QWidget {
    Q_OBJECT

public:
    explicit Maandkiezer(QDateTime datum, const Klok& klok = Klok::systeem(), QWidget* ouder = nullptr);

    const QDateTime& datum() const { return m_datum; }
    void zetDatum(const QDateTime& datum);
    const QDateTime& maand() const { return m_maand; }
    void vorigeMaand();
    void volgendeMaand();
    // Clicking the day cell at `index` of the month shown.
    void kiesCel(qsizetype index);
    QRectF celvak(qsizetype index) const;

    QSize sizeHint() const override;

signals:
    // A day was clicked: `datum` is already its start.
    void gekozen(const QDateTime& datum);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QRectF pijlvak(bool volgende) const;

    QDateTime m_datum;
    QDateTime m_maand;
    const Klok& m_klok;
};
