/*
 * Drives a real OptionsDialog and checks it against the shared control table: every control exists
 * under its numeric id as object name, and control(id) returns that same widget. The first test
 * exercises the tabs, the radio groups, the caller's page variable and the sound switch. The
 * second opens the dialog in skin-choice mode and checks that it stays on the Skins page and shows
 * the chosen skin's description.
 */
#include "ui/qt/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "ui/options_controls.h"

namespace tessarine::ui {
namespace {

// Scans the build's asset folder for skin packages; the list is empty when the skins were not
// generated, which the second test treats as a skip.
std::vector<skin::SkinPackage> generatedSkins() {
    return skin::findSkinPackages({TESSARINE_ASSET_DIR});
}

TEST(OptionsDialog, BuildsEveryControlByIdWithFiveIconTabs) {
    int page = 0;
    // The dialog writes the current tab index back into page, so page must outlive it; default
    // start settings are expected to leave Fast and Easy checked.
    OptionsDialog dialog(OptionsMode::Normal, page, {}, generatedSkins(), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    for (const DialogControl& c : optionsControls()) {
        // Each widget's object name is its id in decimal, so findChild finds it without going
        // through the dialog's own lookup.
        QWidget* widget = dialog.findChild<QWidget*>(QString::number(c.id));
        ASSERT_NE(widget, nullptr) << c.id;
        EXPECT_EQ(widget, dialog.control(c.id));
    }
    auto* tabs = static_cast<QTabWidget*>(dialog.control(options_id::Tabs));
    ASSERT_EQ(tabs->count(), 5);
    const QStringList names{"Visualization", "Game", "General", "Skins", "Sound"};
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), names[i]);
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
        // Every tab can be seen and clicked whole: there are no scroll arrows to reach one.
        EXPECT_LE(tabs->tabBar()->tabRect(i).right(), tabs->width() - 1) << i;
    }
    // The radio buttons of one group exclude each other, and only them.
    auto* slow = static_cast<QRadioButton*>(dialog.control(options_id::SpeedSlow));
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.control(options_id::SpeedFast))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.control(options_id::SkillEasy))->isChecked());
    // A real mouse click rather than setChecked, so the dialog's own handlers run and record a
    // command.
    QTest::mouseClick(slow, Qt::LeftButton);
    EXPECT_TRUE(slow->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(dialog.control(options_id::SpeedFast))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.control(options_id::SkillEasy))->isChecked());
    // The last command in the accepted state is the slow animation, which shows the click was
    // recorded.
    EXPECT_EQ(dialog.state().accept().commands.back(), game::Command::AnimationSlow);

    // The Sound tab shows its page; its events gray with the master switch.
    tabs->setCurrentIndex(4);
    EXPECT_EQ(page, 4);
    auto* sound = static_cast<QCheckBox*>(dialog.control(options_id::Sound));
    EXPECT_TRUE(sound->isVisible());
    // Slow sits on the first tab, hidden now that the Sound page is current.
    EXPECT_FALSE(slow->isVisible());
    // Toggling the master switch grays the per-event boxes such as SoundMove; Rules belongs to
    // another page and stays hidden.
    QTest::mouseClick(sound, Qt::LeftButton);
    EXPECT_FALSE(dialog.control(options_id::SoundMove)->isEnabled());
    EXPECT_FALSE(dialog.control(options_id::Rules)->isVisible());
}

TEST(OptionsDialog, SkinChoiceKeepsTheSkinsPageAndShowsTheDescription) {
    const auto packages = generatedSkins();
    if (packages.empty()) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    int page = 0;
    OptionsStart start;
    start.skinName = "mainskin";
    OptionsDialog dialog(OptionsMode::SkinChoice, page, start, packages, nullptr);
    dialog.show();
    auto* tabs = static_cast<QTabWidget*>(dialog.control(options_id::Tabs));
    // SkinChoice mode opens on the Skins page although page started at 0, and refuses the switch
    // to the first tab.
    EXPECT_EQ(tabs->currentIndex(), kSkinsPage);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), kSkinsPage);
    EXPECT_TRUE(dialog.control(options_id::SkinList)->isVisible());

    auto* list = static_cast<QComboBox*>(dialog.control(options_id::SkinList));
    // The start asks for lowercase mainskin and the list shows the package's own spelling, so the
    // match ignores case.
    EXPECT_EQ(list->currentText(), QStringLiteral("MainSkin"));
    const QString description =
        static_cast<QPlainTextEdit*>(dialog.control(options_id::SkinDescription))->toPlainText();
    std::string expected = skin::skinDescription(TESSARINE_ASSET_DIR, "MainSkin");
    // Carriage returns are stripped because the plain text edit holds only LF line ends.
    std::erase(expected, '\r');
    EXPECT_EQ(description.toStdString(), expected);
    // Keeps both sides from being empty and still comparing equal.
    EXPECT_FALSE(description.isEmpty());
}

}  // namespace
}  // namespace tessarine::ui
