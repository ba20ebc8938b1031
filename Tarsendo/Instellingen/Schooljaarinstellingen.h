#pragma once

#include "Tarsendo/Instellingen/SchooljaarinstellingenModel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Draaiwiel;
class Kaartsectie;
class Kerncijfer;
class Pilknop;
class QComboBox;
class QLabel;
class QVBoxLayout;
class Verwijderingsvraag;
class Voorkeuren;

// The settings page of the school year: which year the application shows, its key figures, the
// change to the next year, the school years with their deletion, and the yearly clean-up. It draws
// what its model holds; the change-of-year sheet is opened by whoever hands in `openJaarovergang`.
class Schooljaarinstellingen : public QWidget {
    Q_OBJECT

public:
    using Jaarovergangopener = std::function<void(QWidget* ouder)>;

    // Without `voorkeuren` a hidden info button comes back with the page.
    Schooljaarinstellingen(Administratie& administratie, bool metWolk, Jaarovergangopener openJaarovergang,
                           Voorkeuren* voorkeuren = nullptr, const Klok& klok = Klok::systeem(),
                           QWidget* ouder = nullptr);
    ~Schooljaarinstellingen() override;

    SchooljaarinstellingenModel& model() const { return *m_model; }
    Verwijderingsvraag& verwijderingsvraag() const { return *m_vraag; }
    QComboBox* kiezer() const { return m_kiezer; }
    Draaiwiel* kiezerwiel() const { return m_kiezerwiel; }
    QList<Kerncijfer*> kerncijfers() const { return m_cijfers; }
    QWidget* anderJaar() const { return m_anderJaar; }
    Kaartsectie* overgangskaart() const { return m_overgang; }
    Pilknop* overgangsknop() const { return m_overgangsknop; }
    Draaiwiel* jarenwiel() const { return m_jarenwiel; }
    // The rows of the years card, in order.
    QList<QWidget*> jaarrijen() const;

    // The card the settings search points out, or none.
    void zetGezochteKaart(const std::optional<QString>& anker);

public slots:
    // The change-of-year sheet closed: its enrolments change the counts.
    void jaarovergangGesloten();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void toon();
    void toonJaren();

    SchooljaarinstellingenModel* m_model;
    Jaarovergangopener m_openJaarovergang;
    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    Verwijderingsvraag* m_vraag;
    QLabel* m_ondertitel;
    QComboBox* m_kiezer;
    Draaiwiel* m_kiezerwiel;
    QList<Kerncijfer*> m_cijfers;
    QWidget* m_anderJaar;
    Kaartsectie* m_overgang;
    Pilknop* m_overgangsknop;
    Draaiwiel* m_jarenwiel;
    QVBoxLayout* m_rijen;
    QList<SchooljaarinstellingenModel::Jaarrij> m_getoondeRijen;
};
