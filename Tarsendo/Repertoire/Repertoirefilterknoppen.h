#pragma once

#include "Tarsendo/Repertoire/Repertoirefilterknoppenmodel.h"

#include <QWidget>

class Keuzeballon;
class Kleinefilterpil;

// The status pill and, when the listed works have categories, the category pill of a repertoire list,
// each with its popover of choices. The status popover closes on a choice; the category popover stays
// open so that several categories can be switched in one go.
class Repertoirefilterknoppen : public QWidget {
    Q_OBJECT

public:
    Repertoirefilterknoppen(std::function<Repertoirefilter()> lees,
                            std::function<void(const Repertoirefilter&)> schrijf, QStringList categorieen,
                            QWidget* ouder = nullptr);

    // The host's filter or categories changed: texts and open popovers follow.
    void vernieuw(QStringList categorieen);

    Kleinefilterpil* statuspil() const { return m_status; }
    Kleinefilterpil* categoriepil() const { return m_categorie; }
    Keuzeballon* statusballon() const { return m_statusballon; }
    Keuzeballon* categorieballon() const { return m_categorieballon; }
    void openStatus();
    void openCategorie();

private:
    void toon();

    Repertoirefilterknoppenmodel m_model;
    Kleinefilterpil* m_status;
    Kleinefilterpil* m_categorie;
    Keuzeballon* m_statusballon;
    Keuzeballon* m_categorieballon;
};
