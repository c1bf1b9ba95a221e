#pragma once

#include <memory>

#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace platform {

// A process-wide manager living as a scene object. The first access clones it from its template;
// destroying it resets it, so the next access makes a fresh one with the template's values.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        T* instance = s_Instance.Get();
        if (!instance) {
            instance = &Scene::Get().Clone(GetTemplate());
            s_Instance = Handle<T>(instance);
        }
        return *instance;
    }

    static bool HasInstance() { return s_Instance.IsAlive(); }

    static void DestroyInstance() { Scene::Get().Destroy(s_Instance.Get()); }

    // The authored manager; its values are what a fresh instance starts with.
    static const T& GetTemplate() {
        if (!s_Template) {
            s_Template = std::make_unique<T>();
        }
        return *s_Template;
    }
    static void SetTemplate(std::unique_ptr<T> a_Template) { s_Template = std::move(a_Template); }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    static inline Handle<T> s_Instance;
    static inline std::unique_ptr<T> s_Template;
};

}  // namespace platform
