#pragma once

#include "Tarsendo/Jaarplannen/Jaarplanbladbasis.h"
#include "Tarsendo/Jaarplannen/SjabloonbladModel.h"

#include <optional>

class Pilknop;
class QLabel;
class Werkenlijst;
class WerkenlijstModel;

// The sheet of one year-plan template: the header with its two exports, the tabs (items, works,
// attachments, note) beside the curriculum goals column, and the footer. As it goes, it finishes the
// open item and stores the note.
class Sjabloonblad : public Jaarplanbladbasis {
    Q_OBJECT

public:
    // Takes the model over.
    explicit Sjabloonblad(SjabloonbladModel* model, QWidget* ouder = nullptr);

    SjabloonbladModel& model() const { return *m_model; }
    QLabel* titel() const { return m_titel; }
    QLabel* omschrijving() const { return m_omschrijving; }
    Pilknop* rekenbladknop() const { return m_rekenblad; }
    Pilknop* pdfknop() const { return m_pdf; }
    Werkenlijst* werkenlijst() const { return m_werkenlijst; }

private:
    QWidget* bouwKop();
    QWidget* bouwWerken();
    static QWidget* bouwVoet();
    void werkEigenBij() override;
    void werkWerkenBij();
    void toonEigenPresentaties() override;

    SjabloonbladModel* m_model;
    QLabel* m_titel = nullptr;
    QLabel* m_omschrijving = nullptr;
    Pilknop* m_rekenblad = nullptr;
    Pilknop* m_pdf = nullptr;
    WerkenlijstModel* m_werkenmodel = nullptr;
    Werkenlijst* m_werkenlijst = nullptr;
    std::optional<QString> m_getoondWerk;
};
