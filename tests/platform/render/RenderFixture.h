/*
 * Gives render tests a scene, a canvas and a renderer that work together. A test places objects
 * with Square, calls Draw and probes the picture with At, or asks DrawnNames for the order in
 * which sprites were drawn.
 */
#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

// A live scene drawn into a 1920 x 1080 offscreen canvas (100 pixels a unit, origin at the
// centre), with helpers to place solid squares and read pixels at world points.
class RenderTest : public ::testing::Test {
protected:
    // Declared first, so it exists before the canvas and renderer and is destroyed after them.
    platform::Runtime runtime;
    std::unique_ptr<platform::Canvas> canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;

    static platform::SpritePtr Solid(platform::Color c, int w = 100, int h = 100)
    {
        platform::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
        return platform::Sprite::FromImage("solid", std::move(image));
    }

    platform::SpriteRenderer* Square(const char* name, platform::Color c, int order = 0,
                                     platform::Transform* parent = nullptr)
    {
        auto* o = platform::GameObject::Create(name, parent);
        auto* r = o->AddComponent<platform::SpriteRenderer>(Solid(c));
        r->SetSortingOrder(order);
        return r;
    }

    platform::Image Draw()
    {
        renderer.Render(runtime.activeScene(), *canvas);
        return canvas->ReadPixels();
    }

    static platform::Color At(const platform::Image& image, float x, float y)
    {
        // World y points up and pixel rows run down, so y is subtracted: (-3, 1.6) becomes pixel
        // (660, 380). This holds only at the canvas's starting size.
        return image.GetPixel(static_cast<int>(960 + x * 100), static_cast<int>(540 - y * 100));
    }

    std::vector<std::string> DrawnNames()
    {
        // The renderer's list comes from rendering, so a frame has to be drawn before reading it.
        Draw();
        std::vector<std::string> names;
        for (auto* r : renderer.drawn()) names.push_back(r->gameObject().name());
        return names;
    }
};

inline bool Near(platform::Color a, platform::Color b, float tolerance = 0.02f)
{
    // Alpha is left out of the comparison.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
