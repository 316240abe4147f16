#pragma once

#include <QIcon>

namespace tessarine::ui {

// The 16 by 16 icons of the Options dialog's tabs, by their resource number: 135 Visualization,
// 131 Game, 133 General, 129 Skins, 134 Sound. Drawn here rather than shipped as files; an unknown
// number gives an empty icon.
QIcon optionsTabIcon(int resource);

}  // namespace tessarine::ui
