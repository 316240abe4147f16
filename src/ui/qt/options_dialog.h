#pragma once

#include <QDialog>
#include <map>
#include <vector>

#include "skin/skin_packages.h"
#include "ui/options_dialog_state.h"
#include "vocabulary/dialog_control.h"

class QTabWidget;
class QComboBox;
class QPlainTextEdit;

namespace tessarine::ui {

struct DialogUnits;

// The Options dialog: its controls built from the dialog's table, each named by its id, showing
// and feeding an OptionsDialogState. It opens without blocking (application-modal, so the game's
// keys are inert meanwhile); whoever opens it reads the state when it has finished.
class OptionsDialog : public QDialog {
public:
    OptionsDialog(OptionsMode mode, int& currentPage, const OptionsStart& start,
                  std::vector<skin::SkinPackage> packages, QWidget* owner);

    const OptionsDialogState& state() const { return m_state; }
    // The control of an id (also its object name), or null.
    QWidget* control(int id) const;

    // Where the chosen skin's package lies.
    const std::vector<skin::SkinPackage>& packages() const { return m_packages; }

private:
    void build();
    // One control of the template, placed by build().
    QWidget* createControl(const DialogControl& control, const DialogUnits& units);
    void makeTabs(int width);
    void refresh();
    void showDescription();
    void tabPicked(int tab);
    // Makes the tabs fit `width` pixels side by side.
    void fitTabs(int width);

    std::vector<skin::SkinPackage> m_packages;
    OptionsDialogState m_state;
    std::map<int, QWidget*> m_controls;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_skinList = nullptr;
    QPlainTextEdit* m_description = nullptr;
};

// The names of the packages, for the dialog's state.
std::vector<std::string> skinNames(const std::vector<skin::SkinPackage>& packages);

}  // namespace tessarine::ui
