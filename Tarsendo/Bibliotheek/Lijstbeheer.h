#pragma once

#include "Tarsendo/Bibliotheek/Lijstbeheermodel.h"

#include <QDialog>
#include <QList>

class Bladknop;
class Pilknop;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class Verwijderingsvraag;

// The list editor of one managed library list: a row per name with its works count, a field for a
// new name, and "Annuleer"/"Bewaar" at the foot. Only "Bewaar" reaches the store.
class Lijstbeheer : public QDialog {
    Q_OBJECT

public:
    Lijstbeheer(Administratie& administratie, Bibliotheekinstellingen::Lijst welke, QWidget* ouder = nullptr);

    Lijstbeheermodel* model() const { return m_model; }
    QList<QLineEdit*> naamvelden() const { return m_velden; }
    QLineEdit* nieuwVeld() const { return m_nieuwe; }
    Pilknop* voegToeKnop() const { return m_voegToe; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    // 460 wide; as high as the window leaves, between 400 and 680 (680 without a window).
    static QSize maat(std::optional<int> hoogte);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRegels();

    Lijstbeheermodel* m_model;
    bool m_gemeten = false;
    QVBoxLayout* m_regels = nullptr;
    QList<QLineEdit*> m_velden;
    QLabel* m_leeg = nullptr;
    QLineEdit* m_nieuwe = nullptr;
    Pilknop* m_voegToe = nullptr;
    Bladknop* m_bewaar = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QString m_sleutel;
};
