#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// What stands in the place of an empty calendar or an empty result: a large symbol on a pale accent
// circle, a title and an optional line of explanation, at most 360 wide, centred, 90 below the top.
class Legekalender : public QWidget {
    Q_OBJECT

public:
    static constexpr int breedte = 360;
    static constexpr int bovenruimte = 90;

    Legekalender(const QString& symbool, const QString& titel,
                 const std::optional<QString>& uitleg = std::nullopt, QWidget* ouder = nullptr);

    QLabel* symbool() const { return m_symbool; }
    QLabel* titel() const { return m_titel; }
    // Null without explanation.
    QLabel* uitleg() const { return m_uitleg; }

private:
    QLabel* m_symbool;
    QLabel* m_titel;
    QLabel* m_uitleg = nullptr;
};
