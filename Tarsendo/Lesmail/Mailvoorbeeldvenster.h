#pragma once

#include "Kern/Lessen/Mailvoorbeeld.h"

#include <QWidget>

#include <optional>

class QLabel;

// The whole of one mail in a window of its own: recipients, subject and text, all selectable. It shows
// the mail as it was when it was opened; composing on does not change it.
class Mailvoorbeeldvenster : public QWidget {
    Q_OBJECT

public:
    explicit Mailvoorbeeldvenster(std::optional<Mailvoorbeeld> voorbeeld, QWidget* ouder = nullptr);
    // A new top-level window for the mail, 560 by 620; it deletes itself once closed.
    static Mailvoorbeeldvenster* open(const Mailvoorbeeld& voorbeeld);

    const std::optional<Mailvoorbeeld>& voorbeeld() const { return m_voorbeeld; }
    QLabel* aan() const { return m_aan; }
    QLabel* tekst() const { return m_tekst; }

    static inline const QString niemand = QStringLiteral("Nog niemand aangevinkt");
    static inline const QString leeg = QStringLiteral("Er staat nog niets in.");

private:
    std::optional<Mailvoorbeeld> m_voorbeeld;
    QLabel* m_aan = nullptr;
    QLabel* m_tekst = nullptr;
};
