#pragma once

#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>

class Jaarplansjablonenkaart;
class Leerplandoelbeheer;
class Verwijderingsvraag;

// The settings page of year plans: how templates work, the templates card and the curriculum goals
// card, with the one import panel, export panel, alert, rename alert and questions they share. What
// it shows follows its model; the goal editor and the restore-all question are the goals card's.
class Jaarplaninstellingen : public QWidget {
    Q_OBJECT

public:
    // Without an opener no template window opens (there is no workspace).
    explicit Jaarplaninstellingen(Administratie& administratie, JaarplaninstellingenModel::Opener opener = {},
                                  QWidget* ouder = nullptr);

    JaarplaninstellingenModel& model() const { return *m_model; }
    LeerplandoelbeheerModel& doelmodel() const { return m_model->doelmodel(); }
    Leerplandoelbeheer* doelkaart() const { return m_kaart; }
    Jaarplansjablonenkaart* sjablonenkaart() const { return m_sjablonen; }
    Verwijderingsvraag& verwijderingsvraag() const { return *m_vraag; }
    // What is open now; none when nothing is.
    Doelbewerker* bewerker() const { return m_bewerker; }
    QMessageBox* melding() const { return m_melding; }
    QMessageBox* herstelvraag() const { return m_herstelvraag; }
    QMessageBox* aanvulvraag() const { return m_aanvulvraag; }
    QInputDialog* naamvraag() const { return m_naamvraag; }
    QFileDialog* bestandskiezer() const { return m_kiezer; }

    // Reads the chosen spreadsheet and shows the result.
    void leesIn(const QString& pad);
    // Writes the file to the chosen path; a failure is shown.
    bool bewaar(const Csvbestand& bestand, const QString& pad);

    void zetGezochteKaart(const std::optional<QString>& anker);

private:
    void volg();
    void openBewerker(const Doelbewerking& bewerking);
    void openInlezen();
    void openBewaren();
    void openMelding();
    void openNaamvraag();
    void openAanvulvraag();
    void openHerstelvraag();

    Administratie& m_administratie;
    JaarplaninstellingenModel* m_model;
    Jaarplansjablonenkaart* m_sjablonen;
    Leerplandoelbeheer* m_kaart;
    Verwijderingsvraag* m_vraag;
    QPointer<Doelbewerker> m_bewerker;
    QPointer<QMessageBox> m_melding;
    QPointer<QMessageBox> m_herstelvraag;
    QPointer<QMessageBox> m_aanvulvraag;
    QPointer<QInputDialog> m_naamvraag;
    QPointer<QFileDialog> m_kiezer;
};
