#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "engine/qt/about_probe.h"
#include "settings/engine_settings.h"

namespace tessarine::engine {

// Chooses the engine and the sides it plays: one that comes with the game or another program
// (typed or browsed for), its name as it gives it, the time per move and per game, and a box per
// side. Opened without waiting; the owner reads chosen() when it is accepted. Each control has an
// object name for tests.
class EnginesDialog : public QDialog {
public:
    EnginesDialog(const settings::EngineSettings& current, QWidget* parent);

    settings::EngineSettings chosen() const;
    // The name the program at the path gave, once it answered; empty before or without one.
    QString engineName() const { return m_nameText; }

private:
    // The time per move and per game, their ranges and the values stored.
    void setUpTimes(const settings::EngineSettings& current);
    void browse();
    void askName();
    // Shows the bundled engine the path names in the list, or "another program".
    void matchChoiceToPath();

    QComboBox* m_choice;
    QLineEdit* m_path;
    QLabel* m_name;
    QSpinBox* m_turnMs;
    QSpinBox* m_matchS;
    QCheckBox* m_playsX;
    QCheckBox* m_playsO;
    QString m_nameText;
    std::unique_ptr<AboutProbe> m_probe;
};

}  // namespace tessarine::engine
