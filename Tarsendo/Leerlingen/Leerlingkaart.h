#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QDialog>

#include <functional>

class Administratie;
class Fotoavatar;
class Getekendeknop;
class Kenmerkenblok;
class LeerlingkaartModel;
class QLabel;
class Sluitkruis;
class Verwijderingsvraag;

// The compact card of one pupil (1040 wide), shown over another sheet: photo, name and summary, the
// personal, note, contact and characteristics cards, the coming recitals, and "Bewaart vanzelf".
// Every edit saves itself; a click beside the card closes it.
class Leerlingkaart : public QDialog {
    Q_OBJECT

public:
    // Without `naarFiche` the footer has no link to the full record.
    Leerlingkaart(Administratie& administratie, const Leerling& leerling, std::function<void()> naarFiche,
                  QWidget* ouder = nullptr, Wekker& wekker = Wekker::systeem(),
                  const Klok& klok = Klok::systeem());

    // Opens the card over `ouder`, at the height the window leaves it, and deletes it once closed.
    static Leerlingkaart* open(Administratie& administratie, const Leerling& leerling,
                               std::function<void()> naarFiche, QWidget* ouder);

    LeerlingkaartModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    QLabel* naamlabel() const { return m_naam; }
    QLabel* samenvattinglabel() const { return m_samenvatting; }
    QLabel* bewaartVanzelf() const { return m_vanzelf; }
    // Null without `naarFiche`.
    Getekendeknop* fichelink() const { return m_fichelink; }
    Sluitkruis* sluitkruis() const { return m_sluitkruis; }
    Fotoavatar* fotoavatar() const { return m_avatar; }
    Kenmerkenblok* kenmerkenblok() const { return m_kenmerken; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void toonKop();
    void toonFoto();
    void nieuwKenmerk();

    LeerlingkaartModel* m_model;
    Verwijderingsvraag* m_vraag;
    Wekker& m_wekker;
    Fotoavatar* m_avatar;
    QLabel* m_naam;
    QLabel* m_samenvatting;
    Kenmerkenblok* m_kenmerken;
    QLabel* m_vanzelf;
    Getekendeknop* m_fichelink = nullptr;
    Sluitkruis* m_sluitkruis;
    bool m_focusVrijgegeven = false;
};
