#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;

namespace tessarine::tournament {

// The "Start tournament" dialog: the player's name, typed or picked from the champions' names.
// It opens without waiting, modal for the whole program; "Start" accepts, Esc refuses.
class StartTournamentDialog : public QDialog {
public:
    StartTournamentDialog(const std::vector<std::string>& names, const std::string& name,
                          QWidget* owner);

    // The name as typed, not yet cut to length.
    std::string name() const;

private:
    QComboBox* m_names;
};

}  // namespace tessarine::tournament
