#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class HoofdSchermModel;
class QVBoxLayout;
class Zoekpil;

// The list column of the settings area: a header, a search field and one row per page, or the
// search results while the search holds more than spaces. The chosen page and the found card are
// the main window's; the search text is the list's own and starts empty.
class Instellingenlijst : public QWidget {
    Q_OBJECT

public:
    explicit Instellingenlijst(HoofdSchermModel& hoofd, QWidget* ouder = nullptr);

    Zoekpil* zoekpil() const { return m_zoekpil; }
    // Whether the search text, trimmed of spaces and tabs, leaves anything to search for.
    static bool zoektIets(const QString& zoek);
    // The page shown as chosen: no page counts as the school year.
    static Instelling gekozen(const std::optional<Instelling>& selectie);

private:
    void bouw();

    QPointer<HoofdSchermModel> m_hoofd;
    Zoekpil* m_zoekpil;
    QWidget* m_inhoud;
    QVBoxLayout* m_rijen;
    QString m_zoek;
    std::optional<Instelling> m_getoond;
    bool m_gebouwd = false;
};
