#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class Uurplaatsing;

// Asks the subject questions of a drop target over its window, one box at a time: a button per
// enrolment and "Annuleer". However the box closes, its question leaves the queue and the next one
// comes up. The sentence of a refused placement goes to `melding`; none clears what is shown.
class Vakvraag : public QObject {
    Q_OBJECT

public:
    using Melding = std::function<void(const std::optional<QString>&)>;

    Vakvraag(Uurplaatsing& plaatsing, QWidget* scherm, Melding melding);

    // The box being shown, if any.
    QMessageBox* venster() const { return m_venster; }

private:
    void toon();
    void gesloten(QMessageBox* venster);

    Uurplaatsing& m_plaatsing;
    QPointer<QWidget> m_scherm;
    Melding m_melding;
    QPointer<QMessageBox> m_venster;
};
