#include "app/desktop/ArtWarmup.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace tiltstreak {

ArtWarmup::~ArtWarmup() {
    stop = true;
    if (worker.joinable())
        worker.join();
}

void ArtWarmup::Start() {
    if (worker.joinable())
        return;
    worker = std::thread([this] { Run(); });
}

void ArtWarmup::Run() {
    // Sounds first: the music of a run is the largest single piece.
    while (!stop && engine::AudioClip::MakeNextPending()) {
    }
    while (!stop && engine::Sprite::DrawNextPending()) {
    }
}

}  // namespace tiltstreak
