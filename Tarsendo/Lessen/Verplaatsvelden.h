#pragma once

#include "Tarsendo/Onderdelen/Deel.h"

#include <QDate>
#include <QDateTime>

#include <optional>

class Optioneeldatumveld;
class QLineEdit;
class VerplaatsformulierModel;

// The card "Naar" of the move sheets: the new day, begin, end and room. The times and the room go
// straight to the model; the day goes to the sheet, whose model names it.
class Verplaatsvelden : public Deel {
    Q_OBJECT

public:
    // The empty day field starts at `dagBeginBij`, the empty times at `standaardBegin` and an hour later.
    Verplaatsvelden(VerplaatsformulierModel& model, const QString& dagnaam, const QDateTime& dagBeginBij,
                    qint64 standaardBegin, const QString& lokaalhint, QWidget* ouder = nullptr);

    Optioneeldatumveld* dagveld() const { return m_dag; }
    void zetStandaardBegin(qint64 minuut);
    // The model's times and room; typing in the room is not disturbed.
    void toon();

signals:
    void dagGewijzigd(std::optional<QDate> dag);

private:
    VerplaatsformulierModel& m_model;
    Optioneeldatumveld* m_dag;
    Optioneeldatumveld* m_begin;
    Optioneeldatumveld* m_einde;
    QLineEdit* m_lokaal;
};
