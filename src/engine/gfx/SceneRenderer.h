#pragma once
// Draws the scene's renderers through a camera with QPainter, into a render texture or a
// widget. Stateless; main thread only.

class QPainter;

namespace tintora {

class Scene;
class Camera;

struct SceneRenderer {
    // Draws into a painter whose device is `width` x `height` pixels (top-down, as Qt's).
    static void Render(Scene& scene, Camera& camera, QPainter& painter, int width, int height);
};

} // namespace tintora
