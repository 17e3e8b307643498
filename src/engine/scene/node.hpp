#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Component;

/// A thing in the scene: a name, a place in the tree, a transform and components. The scene owns it; hold it by `Ref`.
class Node final : public Object {
public:
    std::string name;
    std::string tag;

    /// A new active node. Under a parent it starts at the parent's place and on its layer.
    static Node& Create(std::string name = {}, Ref<Node> parent = {});
    /// The first active node of that name; "a/b" also names its parents.
    static Ref<Node> FindInScene(std::string_view path);
    static std::vector<Ref<Node>> FindWithTag(std::string_view tag);
    static std::vector<Ref<Node>> Roots();
    static int LiveCount();

    /// Use `Create`.
    Node();
    ~Node() override;

    bool HasTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its parents are active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Frees it and its descendants at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// The same, after that much game time.
    void DestroyAfter(float seconds);
    /// Whether it or a parent has been told to go.
    bool IsLeaving() const { return leaving_; }
    /// Lets this root survive level loads.
    void KeepAcrossLevels() { kept_ = true; }

    Ref<Node> Parent() const { return parent_; }
    Node& Root();
    /// Becomes the last child, or a root. It stays where it is in the world unless told to keep its local transform.
    void SetParent(Ref<Node> parent, bool keepWorld = true);
    /// Becomes the last child, at the parent's place with no rotation and scale 1.
    void AttachTo(Ref<Node> parent);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const;
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The descendant at "a/b/c", active or not; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// The same, but a miss throws.
    Node& At(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Ref<Node> FindBelow(std::string_view name) const;
    std::string Path() const;

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return EulerOf(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerOf(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Moves and turns along its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * Euler(degrees)); }

    const Mat4& WorldMatrix() const {
        if (moved_) RefreshWorld();
        return world_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last value when the node or a parent has been moved since.
    uint32_t MoveStamp() const { return WorldMatrix(), moveStamp_; }

    /// On an active node the component's `WhenCreated` has run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }

    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(First(&Cast<T>));
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first T on this node or, depth first, on an active descendant.
    template <class T>
    Ref<T> GetInTree(bool inactiveToo = false) const {
        return static_cast<T*>(FirstInTree(&Cast<T>, inactiveToo));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInTree(bool inactiveToo = false) const {
        std::vector<void*> found;
        Collect(&Cast<T>, inactiveToo, found);
        std::vector<Ref<T>> all;
        for (void* component : found) all.emplace_back(static_cast<T*>(component));
        return all;
    }

    /// The first T on this node or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (const Ref<T> found = node->Get<T>()) return found;
        }
        return {};
    }

    /// The first T on an active node anywhere.
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<Node>& root : Roots()) {
            if (const Ref<T> found = root->IsActive() ? root->GetInTree<T>() : nullptr) return found;
        }
        return {};
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_[index]; }

private:
    friend class World;
    friend class TemplateBuilder;

    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    Component& Adopt(std::unique_ptr<Component> component);
    Component& Hold(std::unique_ptr<Component> component);
    void* First(Caster cast) const;
    void* FirstInTree(Caster cast, bool inactiveToo) const;
    void Collect(Caster cast, bool inactiveToo, std::vector<void*>& found) const;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& affected);
    void RefreshLeaving();
    void TellOwnComponentsMoved();
    void TellMovedInTree();
    void MarkMoved();
    void RefreshWorld() const;

    // Together, what writing a pose touches: the bones of a crowd, written each frame, outgrow the cache.
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable bool moved_ = true;
    mutable uint32_t moveStamp_ = 0;
    Vec3 position_;
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool leaving_ = false;
    bool kept_ = false;
};

}  // namespace engine
