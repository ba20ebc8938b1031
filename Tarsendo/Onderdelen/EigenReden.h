#pragma once

#include <QDialog>

#include <functional>

class Bladknop;
class EigenRedenModel;
class QLineEdit;

// The sheet "Waarom ging deze les niet door?" (400 wide): one line with the teacher's own reason;
// "Bewaar" hands it, trimmed, to the host.
class EigenReden : public QDialog {
    Q_OBJECT

public:
    using Bewaar = std::function<void(const QString&)>;

    EigenReden(Bewaar bewaar, const QString& tekst, QWidget* ouder = nullptr);
    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static EigenReden* open(QWidget* ouder, Bewaar bewaar, const QString& tekst);

    EigenRedenModel& model() const { return *m_model; }
    QLineEdit* veld() const { return m_veld; }
    Bladknop* bewaarknop() const { return m_bewaarknop; }
    Bladknop* annuleerknop() const { return m_annuleer; }

    static constexpr int breedte = 400;

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();

    EigenRedenModel* m_model;
    QLineEdit* m_veld;
    Bladknop* m_annuleer;
    Bladknop* m_bewaarknop;
};
