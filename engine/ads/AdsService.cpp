/*
 * Holds the one current ads service as a plain pointer that does not own it.
 */
#include "engine/ads/AdsService.h"

namespace engine {

namespace {
AdsService* current = nullptr;
}  // namespace

AdsService::~AdsService() {
    // A service already replaced by another must not remove its successor.
    if (current == this)
        current = nullptr;
}

AdsService* AdsService::Current() {
    return current;
}

void AdsService::SetCurrent(AdsService* service) {
    current = service;
}

}  // namespace engine
