#pragma once

#include <QWidget>

class QLabel;
class Voorkeuren;

// A hidden hint as the account screen lists it: its full key and a readable title.
struct Verborgenhint {
    QString sleutel;
    QString titel;

    bool operator==(const Verborgenhint&) const = default;
};

namespace Hints {
inline constexpr QStringView voorvoegsel = u"hint.weg.";
// The readable title of a key without "hint.weg.".
QString hintTitel(QStringView sleutel);
// Every hint of the family that is hidden (stored as true), by title in natural order.
QList<Verborgenhint> verborgenHints(const Voorkeuren& voorkeuren);
} // namespace Hints

// A one-line hint that the teacher can dismiss for good (after a confirmation); stored under
// "hint.weg." followed by the hint's key.
class Wegklikbarehint : public QWidget {
    Q_OBJECT

public:
    Wegklikbarehint(Voorkeuren& voorkeuren, const QString& tekst, const QString& sleutel,
                    QWidget* ouder = nullptr);

    bool weg() const;
    // What the confirmation's "Niet meer tonen" does.
    void verberg();
    // Asks first, in a window-modal confirmation.
    void vraag();

private:
    void volg();

    Voorkeuren& m_voorkeuren;
    QString m_sleutel;
};
