#include "app/qt/settings_autosave.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include "../settings/settings_test_folder.h"
#include "settings/registry_file_store.h"

namespace tessarine::game {
namespace {

// The window thread's side of the saving, against the real file: a burst of changes is copied
// once when the timer runs out, and a notice that changed nothing writes nothing.
TEST(SettingsAutosaveTest, ABurstIsWrittenOnceAndNothingUnchangedIsWritten) {
    settings::test::SettingsTestFolder folder;
    const std::filesystem::path file = folder.path() / "Corvantis" / "Tessarine.reg";
    settings::RegistryFileStore store(file);
    const settings::StoredSettings loaded = settings::loadSettings(store);
    settings::StoredSettings current = loaded;
    settings::SettingsSaver saver(store);
    SettingsAutosave autosave(
        saver, [&current] { return current; }, loaded);

    autosave.changed();
    WAIT_UNTIL(!autosave.pending());
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(saver.writes(), 0u) << "nothing differs from what was loaded";

    for (const ai::SkillLevel skill : {ai::SkillLevel::Good, ai::SkillLevel::Normal}) {
        current.session.skill = skill;
        autosave.changed();
    }
    current.skin = "Slate";
    autosave.changed();
    EXPECT_TRUE(autosave.pending());
    WAIT_UNTIL(!autosave.pending());
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(saver.writes(), 1u);
    settings::RegistryFileStore again(file);
    EXPECT_EQ(settings::loadSettings(again), current);

    // The desktop session's save finds the latest change on disk when it returns.
    current.sounds.move = false;
    autosave.changed();
    EXPECT_TRUE(autosave.commit());
    EXPECT_FALSE(autosave.pending());
    settings::RegistryFileStore third(file);
    EXPECT_EQ(settings::loadSettings(third), current);
}

}  // namespace
}  // namespace tessarine::game
