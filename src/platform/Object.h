#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Transform.h"

namespace platform {

struct Overlap;

// Gives a class its own clone operation. Put it in the public part of every concrete object class.
#define PLATFORM_OBJECT(Type)                                          \
    std::unique_ptr<::platform::Object> CloneObject() const override { \
        return std::make_unique<Type>(*this);                          \
    }

// A scene object. Templates are objects that live outside the scene; clones are copies of them
// made into the scene and carry the template's name, which is their identity in saves and lookups.
class Object {
public:
    Object() = default;
    explicit Object(std::string a_Name) : m_Name(std::move(a_Name)) {}
    // Copies what was authored (name, transform, subclass fields), never identity or family.
    Object(const Object& a_Other) : m_Name(a_Other.m_Name), m_Transform(a_Other.m_Transform) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::unique_ptr<Object> CloneObject() const { return std::make_unique<Object>(*this); }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string a_Name) { m_Name = std::move(a_Name); }

    ObjectId GetId() const { return m_Id; }
    // True for an object made into the scene and not destroyed yet.
    bool IsAlive() const { return !m_Id.IsNull() && !m_Destroyed; }
    bool IsDestroyed() const { return m_Destroyed; }

    Object* GetParent() const { return ResolveObject(m_Parent); }
    const std::vector<ObjectId>& GetChildren() const { return m_Children; }
    // Destroying a parent destroys its children. Null detaches.
    void SetParent(Object* a_Parent);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Vec3 GetPosition() const { return m_Transform.m_Position; }
    void SetPosition(Vec3 a_Position) { m_Transform.m_Position = a_Position; }
    Vec3 GetScale() const { return m_Transform.m_Scale; }
    void SetScale(Vec3 a_Scale) { m_Transform.m_Scale = a_Scale; }
    Colour GetColour() const { return m_Transform.m_Colour; }
    void SetColour(Colour a_Colour) { m_Transform.m_Colour = a_Colour; }

    // The per-frame and fixed-step passes an object joins when it enters the scene: a class that
    // overrides OnFrame or OnFixedStep says so here (its subclasses inherit it), so the passes
    // visit only objects with something to do.
    struct SceneHooks {
        bool m_Frame = false;
        bool m_FixedStep = false;
    };
    virtual SceneHooks GetSceneHooks() const { return {}; }

    // Engine hooks. None is raised on a destroyed object.
    virtual void OnFrame(float /*a_FrameTime*/) {}
    virtual void OnFixedStep(float /*a_CombatDelta*/) {}
    virtual void OnOverlapBegin(const Overlap& /*a_Overlap*/) {}
    virtual void OnOverlapEnd(const Overlap& /*a_Overlap*/) {}
    // Raised once, when the object is destroyed; it may still read itself, it is freed later.
    virtual void OnObjectDestroyed() {}

private:
    friend class Scene;

    std::string m_Name;
    Transform m_Transform;
    ObjectId m_Id;
    ObjectId m_Parent;
    std::vector<ObjectId> m_Children;
    bool m_Destroyed = false;
};

template <class T>
Handle<T>::Handle(const T* a_Object) : m_Id(a_Object ? a_Object->GetId() : ObjectId{}) {}

}  // namespace platform
