/*
 * Records a quit request before passing each app event to the listener.
 */
#include "engine/input/DeviceInput.h"

namespace engine {

void DeviceInput::Report(AppEvent event) {
    if (event == AppEvent::Quit)
        quitRequested = true;
    if (appListener)
        appListener(event);
}

}  // namespace engine
