#pragma once

#include <QDialog>
#include <array>

#include "tournament/hi_score_lists.h"

class QTabWidget;

namespace tessarine::tournament {

// The hi-score dialog: one list per strength on three tabs, each row a champion's name, games
// won and lost and both thinking times, the running tournament's row highlighted. It opens
// without waiting, modal for the whole program, and changes nothing.
class HiScoreDialog : public QDialog {
public:
    HiScoreDialog(const std::array<HiScoreList, 3>& lists, int firstTab, QWidget* owner);

private:
    QTabWidget* m_tabs;
};

}  // namespace tessarine::tournament
