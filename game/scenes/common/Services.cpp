/*
 * Creates four objects in the given world, for the game manager, the audio, the music and the
 * language, and fills their components from the static tables and the front end's options. The
 * manager is handed back so that the scene's builder can go on setting it up.
 */
#include "game/scenes/common/Services.h"

#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameArch.h"
#include "game/core/GameManager.h"
#include "game/scenes/SceneOptions.h"
#include "game/scenes/tables/MusicTracks.h"
#include "game/scenes/tables/NamedColors.h"
#include "game/scenes/tables/SoundCatalogue.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using engine::SceneObject;

GameArchitecture::GameManager& Services::Build(engine::World& world, const SceneOptions& options) {
    SceneObject& arch = world.CreateObject("GameManager");
    arch.Add<GameArchitecture::GameArch>();
    auto& manager = arch.Add<GameArchitecture::GameManager>();
    manager.DontDestroy = true;
    manager.colors = NamedColors::Table();
    // Whichever scene made the manager that lives on, a run asks it whether to debug.
    manager.debugMode = options.debugMode;

    auto& audio = world.CreateObject("AudioManager").Add<GameArchitecture::AudioManager>();
    audio.sounds = SoundCatalogue::Sounds();
    audio.dontDestroy = true;

    SceneObject& musicObject = world.CreateObject("MusicManager");
    auto& music = musicObject.Add<MusicManager>();
    music.musics = MusicTracks::Tracks();
    music.dontDestroy = true;
    // Shares the music manager's object, so whatever keeps or destroys that object does the same
    // to both components.
    musicObject.Add<SoundManager>();

    // Set once Add has returned, so code that runs inside Add still sees the component's own
    // default language.
    world.CreateObject("MultiLang").Add<MultiLang>().defaultLang = options.defaultLanguage;
    return manager;
}

}  // namespace tiltstreak
