/*
 * Maintains the tree of objects, and finds and messages the components in it. A move takes the
 * object out with Detach, puts it in with Adopt, and then lets LifeCycle::Update settle activity
 * and hooks. Searches and messages walk the same child and parent links. Destroy only queues the
 * object, so it stays usable until LifeCycle::DestroyDoomed.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

LifeCycle& TheLifeCycle() {
    return World::Current().GetLifeCycle();
}

void Gather(Object& object, std::vector<Object*>& objects) {
    objects.push_back(&object);
    for (const auto& child : object.Children()) {
        Gather(*child, objects);
    }
}

}  // namespace

void Object::Describe(Schema<Object>& schema) {
    schema.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::Destroy);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::DebugName() const {
    if (_scene) {
        return _scene->Name();
    }
    // The holder stands for its scene, so a path reads like "Level/Panel/Title"; in a template it
    // starts at the root's own name.
    return _parent ? _parent->DebugName() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        TheLifeCycle().Update(*this);
    }
}

void Object::SetPaused(bool paused) {
    const bool was = IsPaused();
    _pausedSelf = paused;
    // Only a change of the overall state is told. Below a paused parent IsPaused() is true before
    // and after, so no hook runs.
    if (IsPaused() != was) {
        LifeCycle::TellPause(*this, !was);
    }
}

void Object::Destroy() {
    TheLifeCycle().DestroyLater(*this);
}

void Object::DestroyAfter(float seconds) {
    World::Current().GetScheduler().CallLater({this, &Object::Destroy}, seconds);
}

Scene* Object::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

Object* Object::Parent() const {
    return _parent && !_parent->_scene ? _parent : nullptr;
}

void Object::SetParent(Object* parent, Keep keep) {
    // Null means the top of the object's own scene. Going through Ref makes an object without a
    // scene throw here.
    MoveBelow(parent ? *parent : Ref(GetScene())->Holder(), keep);
}

void Object::MoveToScene(Scene& scene) {
    MoveBelow(scene.Holder(), Keep::WorldPose);
}

void Object::MoveBelow(Object& parent, Keep keep) {
    if (&parent == _parent) {
        return;
    }
    // A root has no list to be detached from, and a move below itself would close the tree into a
    // loop.
    if (!_parent || parent.IsWithin(*this)) {
        throw std::logic_error(DebugName() + " cannot be moved below " + parent.DebugName());
    }
    // The world pose must be read before Detach, which takes away the parent it is derived from.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent.Scale();
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 below a parent of scale 2 gives a local scale of 3. On an axis where the
        // parent's scale is 0 the quotient is useless, so the local scale stays as it was.
        SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, Vec3(0))));
    }
    // This comes last because it may run hooks, which should find the object in its final place
    // and pose.
    TheLifeCycle().Update(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (Object* parent = _parent) {
        auto self = Detach();
        SetParentTransform(_parent = parent);
        // The count no longer includes the object itself: of three children two remain, so index 9
        // becomes 2, the end. The parent is the same as before, so no Update is needed.
        parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                                 std::move(self));
    }
}

Object& Object::AddChild(std::string name) {
    Object& child = Adopt(std::make_unique<Object>(std::move(name)));
    child._layer = _layer;
    // A new child is active in itself, so its state equals its parent's. It has no components yet,
    // so no hooks are due, and those added later find the right state.
    child._active = _active;
    return child;
}

Object* Object::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = this;
    if (step == "..") {
        // This uses _parent, not Parent(), so from a top object ".." reaches the scene's holder
        // and "../Icon" finds another top object.
        next = _parent;
    } else if (!step.empty() && step != ".") {
        const auto at = std::ranges::find(_children, step, &Object::_name);
        next = at == _children.end() ? nullptr : at->get();
    }
    // "Panel/Title" takes the step "Panel" and leaves "Title" to that child. An empty step stays
    // where it is, so an empty path gives this object.
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

void Object::Send(std::string_view message, const Value& argument) {
    if (!_active && !_deactivating) {
        return;
    }
    // Receivers may add components, so the walk goes by index, and the count taken beforehand
    // keeps the new ones from hearing this message.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        _components[i]->Receive(message, argument);
    }
}

void Object::Broadcast(std::string_view message, const Value& argument) {
    std::vector<Object*> receivers;
    Gather(*this, receivers);
    // The receivers are settled before the first call, so one activated midway hears nothing. Send
    // checks again for those deactivated since.
    std::erase_if(receivers, [](const Object* each) { return !each->_active && !each->_deactivating; });
    for (Object* receiver : receivers) {
        receiver->Send(message, argument);
    }
}

void Object::SendUpwards(std::string_view message, const Value& argument) {
    for (Object* receiver = this; receiver;) {
        // The parent is taken before the call, so a receiver that moves itself does not divert the
        // message from the parent it had.
        std::exchange(receiver, receiver->_parent)->Send(message, argument);
    }
}

void* Object::First(Scope scope, Inactive inactive, Caster cast) const {
    for (const auto& component : _components) {
        if (void* found = cast(component.get())) {
            return found;
        }
    }
    if (scope == Scope::Parents && _parent) {
        return _parent->First(scope, inactive, cast);
    }
    if (scope == Scope::Children) {
        for (const auto& child : _children) {
            // Testing _activeSelf instead of _active lets a search inside a template work, though
            // nothing there is active.
            const bool searched = child->_activeSelf || inactive == Inactive::Include;
            if (void* found = searched ? child->First(scope, inactive, cast) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<void*> Object::All(Scope scope, Inactive inactive, Caster cast) const {
    std::vector<void*> all;
    const auto search = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object._components) {
            if (void* found = cast(component.get())) {
                all.push_back(found);
            }
        }
        for (const auto& child : object._children) {
            if (scope == Scope::Children && (child->_activeSelf || inactive == Inactive::Include)) {
                self(self, *child);
            }
        }
    };
    search(search, *this);
    return all;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = Attach(type);
    // Hooks may run in here, so Attach must have set the owner and the type already.
    TheLifeCycle().Enter(component);
    return component;
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.create());
    component._owner = this;
    component._type = &type;
    return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    // Activity is left as it was, so the Update after a move sees the true difference: between two
    // active parents no hook runs.
    child->SetParentTransform(child->_parent = this);
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller gets ownership, and dropping the result destroys the object with all
// below it.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto at = siblings.begin() + SiblingIndex();
    auto self = std::move(*at);
    siblings.erase(at);
    SetParentTransform(_parent = nullptr);
    return self;
}

}  // namespace Engine
