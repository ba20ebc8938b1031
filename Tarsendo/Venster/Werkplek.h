#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Venster/Vensterstart.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Voorkeuren;
struct Hulpbestemming;

// The one workspace of all windows: it hands every main window of a teacher the same store, knows
// which store the open main screens show, carries what the year-plan and template windows show,
// and opens new main windows and tabs with their size.
class Werkplek : public QObject {
    Q_OBJECT

public:
    using Maker = std::function<std::shared_ptr<Administratie>()>;
    // Opens a main window (or tab) for a start value; given by the window factory.
    using Vensteropener = std::function<void(const Vensterstart&)>;
    using Hulpdoel = std::function<void(const Hulpbestemming&)>;

    struct Jaarplanvraag {
        std::shared_ptr<Administratie> administratie;
        Inschrijving inschrijving;
        std::optional<Lesuur> groep;
    };

    static constexpr QSize beginmaat{1280, 820};

    explicit Werkplek(Voorkeuren& voorkeuren, QObject* ouder = nullptr);

    Voorkeuren& voorkeuren() const { return m_voorkeuren; }

    // The store of that teacher: the one built last while it lives and belongs to the same id,
    // else a new one from the maker.
    std::shared_ptr<Administratie> administratieVoor(const Leerkracht& leerkracht, const Maker& maker);

    void schermVerschenen(const std::shared_ptr<Administratie>& administratie);
    void schermVerdwenen(const Administratie* administratie);

    const std::shared_ptr<Administratie>& actief() const { return m_actief; }
    void zetActief(std::shared_ptr<Administratie> administratie);
    int schermen() const { return m_schermen; }

    QSize volgendeMaat() const { return m_volgendeMaat; }
    void zetVolgendeMaat(QSize maat);

    void zetVensteropener(Vensteropener opener) { m_opener = std::move(opener); }
    void zetHulpopener(std::function<void()> opener) { m_hulpopener = std::move(opener); }
    void zetJaarplanopener(std::function<void(const QString&)> opener) {
        m_jaarplanopener = std::move(opener);
    }
    void zetSjabloonopener(std::function<void(const QString&)> opener) {
        m_sjabloonopener = std::move(opener);
    }

    // Remembers the window it was asked from and sets the next window's size; the window opens on
    // the next turn of the event loop.
    void openVenster(const Vensterstart& start);
    // Takes out the window a new main window or tab was asked from; nothing when none was kept.
    std::optional<QPointer<QWidget>> neemBron(const QUuid& id);

    // Keeps the asking window and its destination handler; the handler goes when that window does.
    void toonHulp(Hulpdoel doel);
    // The help's destination button: brings the asking window forward, then lets it open the place.
    // Nothing happens once that window is gone.
    void toonHulpbestemming(const Hulpbestemming& bestemming);
    QWidget* hulpbron() const { return m_hulpbron; }
    const Hulpdoel& hulpdoel() const { return m_hulpdoel; }

    void openJaarplan(const std::shared_ptr<Administratie>& administratie, const Inschrijving& inschrijving);
    // A group's plan, kept under the hour's id with the hour as its group.
    void openGroepsjaarplan(const std::shared_ptr<Administratie>& administratie, const Lesuur& lesuur);
    std::optional<Jaarplanvraag> jaarplanvraag(const QString& vensterId) const;
    // The window of that request closed: nothing keeps it any more.
    void vergeetJaarplan(const QString& vensterId) { m_jaarplannen.remove(vensterId); }
    QHash<QString, std::shared_ptr<Administratie>> sjablonen;
    // Keeps the store under the template's id in `sjablonen`, then opens the template's window.
    void openSjabloon(const std::shared_ptr<Administratie>& administratie, const QString& sjabloonId);
    // A template window closed: its entry goes, when it still holds that window's store.
    void vergeetSjabloon(const QString& sjabloonId, const Administratie* administratie);

    // The window a request came from: the window a dialog belongs to, else the active window, else
    // the shown window that was in front last.
    QWidget* bronvenster() const;
    // The windows that were in front, the last one first.
    const QList<QPointer<QWidget>>& laatstVoor() const { return m_laatstVoor; }

signals:
    void actiefGewijzigd();
    void volgendeMaatGewijzigd();

private:
    Voorkeuren& m_voorkeuren;
    std::shared_ptr<Administratie> m_actief;
    std::weak_ptr<Administratie> m_gemaakt;
    int m_schermen = 0;
    QHash<QString, Jaarplanvraag> m_jaarplannen;
    QHash<QUuid, QPointer<QWidget>> m_bronnen;
    QSize m_volgendeMaat = beginmaat;
    Hulpdoel m_hulpdoel;
    QPointer<QWidget> m_hulpbron;
    QList<QPointer<QWidget>> m_laatstVoor; // the windows that were in front, the last one first
    Vensteropener m_opener;
    std::function<void()> m_hulpopener;
    std::function<void(const QString&)> m_jaarplanopener;
    std::function<void(const QString&)> m_sjabloonopener;
};
