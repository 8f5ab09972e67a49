/*
 * Runs the developer panel's editor through writing, reading back and deleting a setting of each
 * kind, against a settings store opened in a temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/persistence/ChildEditor.h"
#include "game/persistence/GameEditor.h"
#include "game/scenes/common/DeveloperPanel.h"
#include "support/TempFolder.h"

using tiltstreak::GameEditor;
using tiltstreak::StoredValueKind;

namespace {

class GameEditorTest : public ::testing::Test {
protected:
    // The folder member is built before this body runs and removed after the destructor's body, so
    // the store is open only while its folder exists.
    GameEditorTest() { engine::Settings::Open(dir.String()); }
    ~GameEditorTest() override { engine::Settings::Close(); }

    testsupport::TempFolder dir;
    engine::World world;
};

}  // namespace

// The developer panel writes what its inputs say, reads it back as the kind it was stored as, and
// deletes it; the settings tool is this panel on the command line.
TEST_F(GameEditorTest, WritesReadsBackAndDeletesAnEntryOfEachKind) {
    GameEditor& editor = tiltstreak::DeveloperPanel::Build(world);
    EXPECT_EQ(editor.Get<tiltstreak::ChildEditor>()->ScriptName, "GameEditor");
    struct Case {
        StoredValueKind kind;
        std::string shown;
    };
    for (const Case& c : {Case{StoredValueKind::Int, "-7"}, Case{StoredValueKind::Float, "0.25"},
                          Case{StoredValueKind::String, "#2E4057"}}) {
        SCOPED_TRACE(c.shown);
        editor.storedValueKind = c.kind;
        editor.editKey = "entry";
        // All three inputs are filled in each round, so the chosen kind alone decides which of
        // them is written.
        editor.intValue = -7;
        editor.floatValue = 0.25f;
        editor.stringValue = "#2E4057";
        editor.Edit();
        editor.learnKey = "entry";
        const auto learnt = editor.Learn();
        ASSERT_TRUE(learnt.has_value());
        EXPECT_EQ(learnt->kind, c.kind);
        EXPECT_EQ(learnt->text, c.shown);

        editor.deleteKey = "entry";
        EXPECT_TRUE(editor.Delete());
        // learnKey still names the deleted entry. Reading it gives no value, and a second delete
        // returns false because nothing is left.
        EXPECT_FALSE(editor.Learn().has_value());
        EXPECT_FALSE(editor.Delete());
    }
}
