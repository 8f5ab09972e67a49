#include "game/persistence/GameEditor.h"

#include "game/text/MultiLang.h"

namespace tiltstreak {

void GameEditor::OnCreate() {
    LangsList = MultiLang::GetAllLanguages();
}

}  // namespace tiltstreak
