#pragma once

#include "Kern/Basis/Klok.h"
#include "Tarsendo/Onderdelen/Datumeditor.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class Getekendeknop;

// A field for a date (day, month, year) or, with `tijd`, for the time of day of a moment, in the
// Belgian calendar. The moment stays whole: editing the date keeps the time of day and the reverse.
class Datumveld : public QWidget {
    Q_OBJECT

public:
    Datumveld(QDateTime waarde, bool tijd, std::optional<QDateTime> tot = std::nullopt,
              QWidget* ouder = nullptr);
    ~Datumveld() override;

    // The last moment that can be chosen when the last day is `tot`: the start of the next day
    // minus one second (right on days of 23 or 25 hours).
    static QDateTime bovengrens(const QDateTime& tot);

    const QDateTime& waarde() const { return m_waarde; }
    // Updates the field only when the value differs, so an edit in progress is left alone.
    void zetWaarde(const QDateTime& waarde);
    void zetTot(std::optional<QDateTime> tot);
    std::optional<QDateTime> grens() const { return m_grens; }
    Datumeditor* editor() const { return m_editor; }

signals:
    void waardeGewijzigd(const QDateTime& waarde);

private:
    void toon();
    void veranderd(const QDateTime& getoond);

    QDateTime m_waarde;
    bool m_tijd;
    std::optional<QDateTime> m_grens;
    Datumeditor* m_editor;
};

// A date or time field that may stay empty: a placeholder button while empty ("DD/MM/JJJJ",
// "HH:MM") that fills it with `beginBij`, and a clear button once filled.
class Optioneeldatumveld : public QWidget {
    Q_OBJECT

public:
    Optioneeldatumveld(std::optional<QDateTime> waarde, bool tijd, QDateTime beginBij,
                       QWidget* ouder = nullptr);

    const std::optional<QDateTime>& waarde() const { return m_waarde; }
    void zetWaarde(std::optional<QDateTime> waarde);
    // Where the next click on the empty field starts, for fields whose start follows another field.
    void zetBeginBij(QDateTime beginBij) { m_beginBij = std::move(beginBij); }
    Getekendeknop* plaatshouder() const { return m_plaatshouder; }
    Getekendeknop* wisknop() const { return m_wis; }
    Datumveld* veld() const { return m_veld; }

signals:
    void waardeGewijzigd(const std::optional<QDateTime>& waarde);

private:
    void toon();

    std::optional<QDateTime> m_waarde;
    bool m_tijd;
    QDateTime m_beginBij;
    Getekendeknop* m_plaatshouder;
    QWidget* m_gevuld;
    Datumveld* m_veld;
    Getekendeknop* m_wis;
};

// Where a birth-date field starts: 1 January of ten years ago, in the Belgian calendar.
QDateTime geboortedatumBeginBij(const Klok& klok = Klok::systeem());
