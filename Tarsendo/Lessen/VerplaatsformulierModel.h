#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// What both move sheets ask besides what moves: the new begin, end and room, and whether and what to
// mail the families. The sheets differ in what moves, which day it leaves and how a new begin
// changes the end.
class VerplaatsformulierModel : public QObject {
    Q_OBJECT

public:
    const Kalender& kalender() const { return m_kalender; }
    // Minutes after midnight.
    const std::optional<qint64>& beginMinuut() const { return m_begin; }
    void zetBeginMinuut(std::optional<qint64> minuut);
    const std::optional<qint64>& eindMinuut() const { return m_einde; }
    void zetEindMinuut(std::optional<qint64> minuut);
    const QString& lokaal() const { return m_lokaal; }
    void zetLokaal(const QString& lokaal);
    bool mailen() const { return m_mailen; }
    void zetMailen(bool mailen);
    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);

    // "Verplaats en mail"; "Verplaats, mail in postvak" where the mail only waits.
    QString knoptekst() const;
    void annuleer();

signals:
    void gewijzigd();

protected:
    VerplaatsformulierModel(Administratie& administratie, Kalender kalender, std::function<void()> sluit,
                            QObject* ouder);

    // Sets `veld` and tells the sheet, only when it changes.
    template <typename T>
    void zet(T& veld, const T& waarde) {
        if (veld == waarde)
            return;
        veld = waarde;
        emit gewijzigd();
    }
    // The end after a new begin; `oudBegin` is the begin before it.
    virtual void eindeVolgt(std::optional<qint64> oudBegin) = 0;
    // After a stored move: the mail goes to `momenten`, cancelled by now, when one of them has an
    // address; then the sheet closes.
    void meldEnSluit(const QList<Lesmoment>& momenten);

    Administratie& m_administratie;
    Kalender m_kalender;
    std::optional<qint64> m_begin;
    std::optional<qint64> m_einde;
    QString m_lokaal;

private:
    std::function<void()> m_sluit;
    bool m_mailen = true;
    QString m_bericht;
};
