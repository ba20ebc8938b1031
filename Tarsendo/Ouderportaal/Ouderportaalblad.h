#pragma once

#include "Tarsendo/Ouderportaal/OuderportaalbladModel.h"

#include <QDialog>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

// "Bekijk als ouder": the live parent portal of one pupil in the application's web view, with the
// hints of what the family does not see; its size is set once, from the room its window leaves.
class Ouderportaalblad : public QDialog {
    Q_OBJECT

public:
    Ouderportaalblad(Administratie& administratie, const QString& leerlingId,
                     OuderportaalbladModel::Vraag vraag, OuderportaalbladModel::Acties acties,
                     QWidget* ouder = nullptr);

    // Opens the sheet window-modal over the window of `vanaf`, asking the server for the address and
    // navigating through the main window `vanaf` lies in; gone once closed.
    static Ouderportaalblad* open(Administratie& administratie, const QString& leerlingId, QWidget* vanaf);
    // The application's question: the preview service with the cloud's functions and the product site.
    static OuderportaalbladModel::Vraag standaardvraag();

    OuderportaalbladModel& model() const { return *m_model; }
    // The spinner, the page or the failure's placeholder, whichever shows.
    QWidget* hoofdvlak() const { return m_vlak; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void werkHintsBij();
    void werkVlakBij();

    OuderportaalbladModel* m_model;
    QWidget* m_kop;
    QVBoxLayout* m_hints;
    QVBoxLayout* m_hoofd;
    QWidget* m_vlak = nullptr;
    OuderportaalbladModel::Stand m_getoond = OuderportaalbladModel::Stand::laden;
    bool m_geladen = false;
};
