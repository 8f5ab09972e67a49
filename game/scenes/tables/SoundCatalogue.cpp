/*
 * Turns a constant table of names and volumes into sound records, one per row and in row order.
 * The name both labels the record and picks its clip from SoundDesigns, so renaming a row affects
 * that lookup as well as the code that plays the sound by name.
 */
#include "game/scenes/tables/SoundCatalogue.h"

#include "game/content/SoundDesigns.h"

namespace tiltstreak {

std::vector<GameArchitecture::Sound> SoundCatalogue::Sounds() {
    struct Entry {
        const char* name;
        float volume;
    };
    // The countdown's and the typewriter's names are scene data of those components too.
    static constexpr Entry entries[] = {
        {"click", 0.8f},   {"change", 0.8f},    {"increase", 0.7f},       {"decrease", 0.7f},
        {"limit", 0.9f},   {"gypro", 0.9f},     {"choir_decrease", 0.8f}, {"blaster_alert", 0.6f},
        {"blaster", 0.8f}, {"explosion", 0.8f}, {"countdown", 0.9f},      {"type", 0.5f},
        {"refuse", 0.8f},
    };
    std::vector<GameArchitecture::Sound> sounds;
    for (const Entry& entry : entries) {
        GameArchitecture::Sound sound;
        sound.name = entry.name;
        sound.clip = SoundDesigns::ByName(entry.name);
        sound.volume = entry.volume;
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

}  // namespace tiltstreak
