#pragma once

#include "Tarsendo/Jaarplannen/DoelbewerkingModel.h"

#include <QDialog>

class Bladknop;
class Bladkop;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The sheet in which the teacher writes an own text over an official goal, or the code, core
// competence and text of an own goal. "Bewaar" writes once and closes; "Annuleer" (Escape) only
// closes. It deletes itself when it closes.
class Doelbewerker : public QDialog {
    Q_OBJECT

public:
    Doelbewerker(Administratie& administratie, const Doelbewerking& bewerking, QWidget* ouder = nullptr);

    DoelbewerkingModel& model() const { return *m_model; }
    Bladkop* kop() const { return m_kop; }
    // Only for an official goal.
    QWidget* officieleKaart() const { return m_officieel; }
    QLabel* notitie() const { return m_notitie; }
    // Only for an own goal.
    QLineEdit* codeveld() const { return m_code; }
    QComboBox* rubriekkiezer() const { return m_rubriek; }
    QPlainTextEdit* tekstveld() const { return m_tekst; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    Bladknop* annuleerknop() const { return m_annuleer; }

    QSize sizeHint() const override { return {600, 460}; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void pasTekstveldAan();

    DoelbewerkingModel* m_model;
    Bladkop* m_kop;
    QWidget* m_officieel = nullptr;
    QLabel* m_notitie = nullptr;
    QLineEdit* m_code = nullptr;
    QComboBox* m_rubriek = nullptr;
    QPlainTextEdit* m_tekst;
    Bladknop* m_bewaar;
    Bladknop* m_annuleer;
};
