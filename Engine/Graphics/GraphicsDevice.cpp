/*
 * A device clears the platform's pointer only while registered there itself.
 */
#include "Graphics/GraphicsDevice.h"

#include "Core/Platform.h"

namespace engine {

GraphicsDevice::~GraphicsDevice() {
    if (platform().graphics == this) platform().graphics = nullptr;
}

}  // namespace engine
