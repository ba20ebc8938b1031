#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;

// The daily mail of one day: while a send runs it says what it is busy with, afterwards it keeps
// the totals and the lessons that failed, so reopening it on the same day offers those again.
class Dagmail : public QObject {
    Q_OBJECT

public:
    struct Uitslag {
        qint64 verstuurd = 0;
        qint64 mislukt = 0;
        bool operator==(const Uitslag&) const = default;
    };

    Dagmail(Administratie& administratie, QDateTime datum, QObject* ouder = nullptr)
        : QObject(ouder), m_administratie(&administratie), m_datum(std::move(datum)) {}

    Administratie* administratie() const { return m_administratie; }
    const QDateTime& datum() const { return m_datum; }
    const std::optional<QString>& bezigMet() const { return m_bezigMet; }
    // Lesson id → why its mail did not leave.
    const QMap<QString, QString>& fouten() const { return m_fouten; }
    const std::optional<Uitslag>& uitslag() const { return m_uitslag; }

    void zetBezigMet(std::optional<QString> bezigMet) {
        m_bezigMet = std::move(bezigMet);
        emit gewijzigd();
    }
    void zetFouten(QMap<QString, QString> fouten) {
        m_fouten = std::move(fouten);
        emit gewijzigd();
    }
    void zetUitslag(std::optional<Uitslag> uitslag) {
        m_uitslag = uitslag;
        emit gewijzigd();
    }

signals:
    void gewijzigd();

private:
    Administratie* m_administratie;
    QDateTime m_datum;
    std::optional<QString> m_bezigMet;
    QMap<QString, QString> m_fouten;
    std::optional<Uitslag> m_uitslag;
};
