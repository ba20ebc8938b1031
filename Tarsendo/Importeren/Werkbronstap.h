#pragma once

#include <QWidget>

class Pilknop;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class Sleepveld;
class WerkeninlezenModel;

// The first step of the works import sheet: the example list, the file field, the columns a file can
// have and the pasted list.
class Werkbronstap : public QWidget {
    Q_OBJECT

public:
    explicit Werkbronstap(WerkeninlezenModel& model, QWidget* ouder = nullptr);

    Sleepveld* sleepveld() const { return m_sleepveld; }
    QPlainTextEdit* editor() const { return m_editor; }

    void werkBij();
    // The pasted text and its counts, after the model's text changed.
    void werkTekstBij();

private:
    WerkeninlezenModel* m_model;
    Sleepveld* m_sleepveld = nullptr;
    Pilknop* m_exporteer = nullptr;
    QToolButton* m_veldenknop = nullptr;
    QWidget* m_velden = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_telling = nullptr;
    QLabel* m_bestandsregel = nullptr;
};
