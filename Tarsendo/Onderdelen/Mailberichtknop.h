#pragma once

#include <QAbstractButton>
#include <QPointer>

class Ballon;
class Focusring;
class MailberichtknopModel;
class QPlainTextEdit;

// The small envelope beside the homework field: it prepares a short personal message for the mail
// about the lesson. Filled in the mail colour once there is a message; a click opens the editor.
class Mailberichtknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Mailberichtknop(const QString& tekst = {}, QWidget* ouder = nullptr);

    MailberichtknopModel& model() const { return *m_model; }
    // The bound text, set by the host; the teacher's changes come out through `tekstGewijzigd`.
    void zetTekst(const QString& tekst);
    // The editor while its popover is shown.
    QPlainTextEdit* editor() const;
    QColor kleur() const;

    QSize sizeHint() const override { return {18, 18}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int ballonbreedte = 320;

signals:
    void tekstGewijzigd(const QString& tekst);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void toon();
    void openBallon();

    MailberichtknopModel* m_model;
    Focusring* m_focusring;
    QPointer<Ballon> m_ballon;
    QPlainTextEdit* m_editor = nullptr;
};
