#pragma once

#include <QObject>
#include <QPointer>

class QSplitter;
class Voorkeuren;

// Keeps the width of one column of a split view per kind of list under "kolombreedte." + key, and
// puts it back when the list is shown again and when the window grows after it narrowed the column.
// Only a drag of a divider stores a width; nothing is stored until the kept width was applied, so
// the first layout of a freshly shown column never overwrites it.
class Kolombreedteonthouder : public QObject {
    Q_OBJECT

public:
    Kolombreedteonthouder(QSplitter* splitter, int kolom, Voorkeuren& voorkeuren, double standaard = 260,
                          double kleinste = 230, double grootste = 340);

    static QString voorkeur(const QString& sleutel) { return QStringLiteral("kolombreedte.") + sleutel; }
    // The width to restore: the stored one (absent when missing, zero or negative) or the default,
    // within the bounds; the largest bound wins when they cross.
    static double teHerstellen(std::optional<double> bewaard, double standaard, double kleinste,
                               double grootste);

    void zetSleutel(const QString& sleutel);
    const QString& sleutel() const { return m_sleutel; }
    bool toegepast() const { return m_toegepast; }
    void zetGrenzen(double standaard, double kleinste, double grootste);

    // Runs the restore now (it is otherwise posted after the current layout pass).
    void herstelBreedte();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void planHerstel();
    void bewaarBreedte();
    // The stored width or the default, within the bounds.
    double gewensteBreedte() const;

    QPointer<QSplitter> m_splitter;
    int m_kolom;
    Voorkeuren& m_voorkeuren;
    double m_standaard;
    double m_kleinste;
    double m_grootste;
    QString m_sleutel;
    bool m_toegepast = false;
};
