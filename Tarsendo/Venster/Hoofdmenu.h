#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class Bewerkveld;
class QAction;
class QMenu;
class QMenuBar;
class Vensterwaarden;
class Werkplek;
class Zoekveldsleutel;

// The menu bar of a main window. Most items act on what the window publishes now (its
// `Vensterwaarden`); an item whose action is absent is disabled and its shortcut does nothing.
// "Nieuw venster" and the web and mail items always work. The editing commands at the top of
// "Bewerken" act on the window's focused text field, as far as that field allows them.
class Hoofdmenu : public QObject {
    Q_OBJECT

public:
    Hoofdmenu(QMenuBar* balk, Werkplek& werkplek, QObject* ouder = nullptr);

    // The window's values to follow; none disables every item that needs them.
    void volg(Vensterwaarden* waarden);

    // The item with this exact title, for the window and for tests.
    QAction* actie(const QString& titel) const;

    // The mail of "Probleem melden of contact…", every value percent-encoded.
    static QUrl probleemmelding(const QString& versie, const QString& bouw, const QString& systeem);
    // What the item says when no mail program took that mail: where to write, and what to mention.
    static inline const QString geenMailprogramma =
        QStringLiteral("Er is geen mailprogramma dat de mail kon openen.");
    static QString zonderMailprogramma(const QString& versie, const QString& bouw, const QString& systeem);

signals:
    // "Venster sluiten": the window closes itself.
    void sluitVenster();

private:
    void werkBij();
    void werkBijBewerken();
    QAction* voegToe(QMenu* menu, const QString& titel, const QKeySequence& sneltoets,
                     std::function<void()> actie);

    QPointer<QMenuBar> m_balk;
    Werkplek& m_werkplek;
    QPointer<Vensterwaarden> m_waarden;
    QPointer<Zoekveldsleutel> m_zoeksleutel;
    QAction* m_zoeken = nullptr;
    QMetaObject::Connection m_volging;
    QList<QAction*> m_acties;
    QHash<QAction*, std::function<bool(const Vensterwaarden*)>> m_regels;
    QHash<QAction*, bool (Bewerkveld::*)() const> m_bewerkingen;
    QAction* m_allesSelecteren = nullptr;
    // The widget the editing commands act on, and the field whose signals are followed.
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_gevolgd;
    QList<QMetaObject::Connection> m_veldvolging;
};
