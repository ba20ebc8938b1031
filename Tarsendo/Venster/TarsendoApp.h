#pragma once

#include "Tarsendo/Venster/Vensterstart.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class Administratie;
class Hoofdvenster;
class Poort;
class Sessie;
class Voorkeuren;
class Werkplek;
struct Leerkracht;

// The program's long-lived objects, built in a fixed order, and its windows: main windows (with
// their tabs), the one help window, and the mail-preview, year-plan and template windows, one per
// value (asking for the same value again brings its window to the front).
class TarsendoApp : public QObject {
    Q_OBJECT

public:
    enum class Apartvenster { mailvoorbeeld, jaarplan, sjabloon };

    explicit TarsendoApp(Voorkeuren& voorkeuren, QObject* ouder = nullptr);
    ~TarsendoApp() override;

    Werkplek& werkplek() const { return *m_werkplek; }
    Sessie& sessie() const { return *m_sessie; }

    // A new main window, or a tab of the window it was asked from.
    void openHoofdvenster(const std::optional<Vensterstart>& start);
    // A later start of the program: the main window in front last comes forward, or a new one opens.
    void brengNaarVoren();
    QWidget* toonHulp();
    QWidget* openApart(Apartvenster soort, const QString& waarde);

    // A new store for the teacher, for the school year of today.
    std::shared_ptr<Administratie> maakAdministratie(const Leerkracht& leerkracht);

private:
    // The year-plan window of the workspace's request under that owner id; without one it closes.
    QWidget* jaarplanvenster(const QString& houderId) const;

    Voorkeuren& m_voorkeuren;
    Werkplek* m_werkplek;
    std::unique_ptr<Poort> m_poort;
    Sessie* m_sessie;
    QPointer<QWidget> m_hulp;
    QHash<QString, QPointer<QWidget>> m_apart;
};
