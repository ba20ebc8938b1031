#pragma once

#include <QDateTimeEdit>

#include <optional>

// The editor behind every date and time field, typed like any desktop field: a click selects the
// part under it so the digits typed next replace it, "/", ".", "-" or ":" go to the next part (once,
// also right after a part filled itself), and an impossible day or hour is refused with its reason.
// Every digit typed counts at once, as a step of the arrows does: a day's first digit that a second
// may still follow already names that day (`getypt`).
class Datumeditor : public QDateTimeEdit {
    Q_OBJECT

public:
    // With `tijd` hours and minutes ("HH:mm"), otherwise day, month and year ("dd/MM/yyyy").
    explicit Datumeditor(bool tijd, QWidget* ouder = nullptr);

    // Why the last key was refused; empty once a key is taken.
    const QString& weigering() const { return m_weigering; }
    // Focus on the first part, selected, ready for typing.
    void beginTeTypen();

    // Why this text names no day or hour, for a text of "dd/MM/yyyy" or "HH:mm" whose parts may still
    // be incomplete; empty when it may still become a valid one.
    static QString onmogelijk(QStringView tekst, bool tijd);

signals:
    void geweigerd(const QString& reden);
    // The moment the text names while a part of it is still being typed ("2/10/2026" is 2 October,
    // though a second digit may follow), which Qt's editor takes only once the part is complete or the
    // field is left.
    void getypt(const QDateTime& moment);

protected:
    QValidator::State validate(QString& invoer, int& positie) const override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // The moment `tekst` names, the rest taken from the value; none while it names none in range.
    std::optional<QDateTime> getoond(const QString& tekst) const;

    bool m_tijd;
    mutable QString m_weigering;
    // The last digit filled its part and moved on: a separator typed next is already done.
    bool m_doorgeschoven = false;
};
