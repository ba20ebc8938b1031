#pragma once

#include "Tarsendo/Onderdelen/Deel.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

// The card "Verwittigen" of the sheets that change lessons: whether to mail the families, a word of
// the teacher's own, and what the mail does and whom it reaches. The sheet's model holds the state.
class Verwittigvak : public Deel {
    Q_OBJECT

public:
    explicit Verwittigvak(QWidget* ouder = nullptr);

    // Shows the model's state; typing in progress is not disturbed.
    void toon(bool mailen, const QString& bericht, const QString& tekst);

    QCheckBox* vinkje() const { return m_vinkje; }
    QPlainTextEdit* berichtveld() const { return m_bericht; }
    QLabel* uitleg() const { return m_uitleg; }

signals:
    void mailenGewijzigd(bool mailen);
    void berichtGewijzigd(const QString& bericht);

private:
    void pasHoogteAan();

    QCheckBox* m_vinkje;
    QPlainTextEdit* m_bericht;
    QLabel* m_uitleg;
};
