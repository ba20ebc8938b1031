#pragma once

#include "Tarsendo/Vensteromgeving.h"
#include "Tarsendo/Zijbalkkeuze.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class Administratie;
class QLabel;
class QSplitter;
class Sessie;
class Vensterwaarden;
class Voorkeuren;
class Werkplek;
class Zijbalk;

// The teacher's main screen: the sidebar and the content of the chosen area. It holds the store,
// counts itself among the workspace's screens while it exists, loads the store once and publishes
// what its window can do for the menu bar. The areas' own content is not here yet: each shows its
// title.
class HoofdScherm : public QWidget {
    Q_OBJECT

public:
    struct Opties {
        std::optional<Zijbalkkeuze> keuze;
        bool alleenInhoud = false;
        bool alleKolommen = false;
    };

    HoofdScherm(std::shared_ptr<Administratie> administratie, Werkplek* werkplek, Sessie* sessie,
                Voorkeuren& voorkeuren, Vensterwaarden* waarden, Opties opties, QWidget* ouder = nullptr);
    ~HoofdScherm() override;

    const std::shared_ptr<Administratie>& administratie() const { return m_administratie; }
    std::optional<Zijbalkkeuze> keuze() const { return m_keuze; }
    void zetKeuze(std::optional<Zijbalkkeuze> keuze);
    QString titel() const;
    // What the views of this screen are handed: the navigation between its areas.
    Vensteromgeving omgeving();
    // None while the screen shows only its area.
    Zijbalk* zijbalk() const { return m_zijbalk; }

signals:
    void titelGewijzigd(const QString& titel);

private:
    void publiceer();

    std::shared_ptr<Administratie> m_administratie;
    QPointer<Werkplek> m_werkplek;
    QPointer<Vensterwaarden> m_waarden;
    std::optional<Zijbalkkeuze> m_keuze;
    Zijbalkkeuze m_lesmomentweergave = Zijbalkkeuze::lesmomenten;
    Zijbalk* m_zijbalk = nullptr;
    QLabel* m_inhoudtitel;
};
