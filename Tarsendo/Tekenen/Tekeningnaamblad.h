#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

// Names a drawing without opening it. "Bewaar" or Return in the field hands the text on exactly as
// typed, once, and closes; "Annuleer" and Escape only close.
class Tekeningnaamblad : public QDialog {
    Q_OBJECT

public:
    static constexpr int breedte = 380;

    Tekeningnaamblad(const QString& begin, std::function<void(const QString& naam)> bewaar,
                     QWidget* ouder = nullptr);

    QLineEdit* veld() const { return m_veld; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void bevestig();

    std::function<void(const QString&)> m_bewaar;
    QLineEdit* m_veld;
};
