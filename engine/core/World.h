#pragma once
// The running game: objects and scenes, the frame loop, delayed calls and timed sequences.
//
// One frame, in this order (World::Tick):
//   1. clocks advance; systems' Input
//   2. first starts of components enabled since the last start pass
//   3. fixed steps (0.02 s of scaled time each, none at time scale 0): OnFixedUpdate of every
//      component, then systems' PhysicsStep (which delivers contacts), then first starts
//   4. first starts; OnUpdate
//   5. delayed calls that are due; timed sequences whose waits are over
//   6. systems' Animate
//   7. OnLateUpdate
//   8. objects destroyed this frame go
//   9. end-of-frame waits; a requested scene load happens
//  10. systems' FrameEnd (the store flush); systems' Render
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace engine {

/// A per-world service with hooks into the frame (physics, animation, input, the store, drawing).
class System {
 public:
  virtual ~System() = default;
  virtual void Input() {}
  virtual void PhysicsStep(float dt) {}
  virtual void Animate() {}
  virtual void FrameEnd() {}
  virtual void Render() {}
  /// Called for each object as it is destroyed, before its components go.
  virtual void ObjectDestroyed(GameObject& obj) {}
  /// Called after a scene has been replaced by another.
  virtual void SceneLoaded(const std::string& name) {}
  /// Systems run in ascending order; ties in creation order.
  virtual int Order() const { return 0; }
};

/// Components in creation order: the live ones that override one handler kind. Changes while it is
/// walked (a handler enabling, disabling, creating or destroying components) are allowed: the walk
/// goes on after the component it called last.
class HandlerList {
 public:
  void Insert(Behaviour* b);
  void Erase(Behaviour* b);
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  /// Calls f on each member created before serial `limit`, in creation order, as it is reached.
  template <class F>
  void Each(uint64_t limit, F&& f);

 private:
  std::vector<Behaviour*>::iterator Find(uint64_t serial);
  std::vector<Behaviour*> items_;
  uint64_t version_ = 0;
};

/// A class whose live components a world keeps a list of (see World::Live).
class TrackedSet {
 public:
  virtual ~TrackedSet() = default;
  /// The component became live (enabled on a shown object) or stopped being live.
  virtual void Changed(Behaviour& b, bool live) = 0;
  /// Rises with every change of the list.
  uint64_t version() const { return version_; }

 protected:
  uint64_t version_ = 0;
};

/// The live components of class T (and of its subclasses), in creation order.
template <class T>
class LiveSet : public TrackedSet {
 public:
  /// Changes when a component of the list is enabled, disabled, created or destroyed: a caller that
  /// runs handlers while it walks the list walks a copy.
  const std::vector<T*>& items() const { return items_; }
  void Changed(Behaviour& b, bool live) override {
    T* t = b.As<T>();
    if (!t) return;
    uint64_t serial = b.creationSerial();
    auto at = std::lower_bound(items_.begin(), items_.end(), serial,
                               [](T* x, uint64_t s) { return x->creationSerial() < s; });
    bool present = at != items_.end() && *at == t;
    if (live == present) return;
    if (live)
      items_.insert(at, t);
    else
      items_.erase(at);
    ++version_;
  }

 private:
  std::vector<T*> items_;
};

/// A background scene load: progress rises to 0.9 and waits there until activation is allowed.
struct AsyncOperation {
  std::string scene;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;
  /// Fills a fresh root object (named after the template) with its components and children.
  using TemplateBuilder = std::function<void(GameObject& root)>;

  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that is running (the last one constructed and still alive).
  static World& Current();
  static bool HasCurrent();

  // --- objects ---
  /// A new, empty, shown object at the root or under a parent. Created inside a builder it is born
  /// with the rest of the build; otherwise at once.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Destroys at the end of the frame.
  void Destroy(GameObject* obj);
  void Destroy(Behaviour* component);
  /// Destroys now (disable and destroy handlers run inside the call).
  void DestroyImmediate(GameObject* obj);
  /// Keeps a root object (with its children) across scene loads.
  void DontDestroyOnLoad(GameObject* obj);
  /// Shown objects by name, first in tree order; nullptr when none.
  GameObject* Find(std::string_view name) const;
  /// Any object by name, shown or hidden.
  GameObject* FindAny(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // --- templates and named resources ---
  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(std::string_view name) const;
  /// A copy of the named template, at its own position, under `parent` when given (keeping the
  /// template's local placement). Creation and enable handlers have run when it returns.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, Vec3 position, GameObject* parent = nullptr);
  /// Named text resources (the guest-name list and the like).
  void RegisterText(std::string name, std::string text);
  const std::string* FindText(std::string_view name) const;
  /// Runs `build` with creation deferred, then creates every object it made, as a scene load does.
  void Build(const std::function<void()>& build);

  // --- scenes ---
  /// Registers a scene; its build index is its order of registration.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Loads at the end of the current frame (what follows the call still runs on the old scene).
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  /// Loads at once (start-up, the driver and tests).
  void LoadSceneNow(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  const std::string& activeScene() const { return activeScene_; }
  int activeSceneIndex() const;

  // --- frame ---
  /// Runs one frame of `realDeltaTime` seconds of real time.
  void Tick(float realDeltaTime);
  TimeState& time() { return time_; }
  Random& random() { return random_; }

  // --- systems ---
  template <class T>
  T& Get() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    AddSystem(std::type_index(typeid(T)), std::move(s));
    return ref;
  }
  template <class T>
  T* Find() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- application notices ---
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // --- scheduler (components call these through their own methods) ---
  void ScheduleInvoke(Behaviour& owner, std::string_view method, float delay, float rate);
  void CancelInvokes(const Behaviour& owner, std::string_view method);
  bool HasInvoke(const Behaviour& owner, std::string_view method) const;
  SequenceHandle StartSequence(Behaviour& owner, Sequence&& seq);
  void StopSequence(const Behaviour& owner, SequenceHandle h);
  void StopSequencesOf(const Behaviour& owner);
  /// Ends every sequence of every component of the object (it was hidden or destroyed).
  void StopSequencesOf(const GameObject& obj);
  size_t runningSequenceCount() const;
  /// Delayed calls waiting for their time.
  size_t invokeCount() const { return invokes_.size(); }
  /// Called by the waits of the running sequence.
  void BeginWait(SequenceWait& w, WaitKind kind);
  /// Starts a nested sequence for the running one and makes it wait for it.
  void AwaitNested(Sequence::Handle awaiting, Sequence&& child);

  /// For the component registry: visits every live component in creation order.
  void ForEachComponent(const std::function<void(Behaviour&)>& fn) const;

  /// The live components of class T, kept up to date from the first call on (renderers, cameras,
  /// canvases: what a system walks every frame without walking the tree).
  template <class T>
  const LiveSet<T>& Live() {
    const size_t id = static_cast<size_t>(ComponentQueryId<T>());
    if (id < trackedById_.size() && trackedById_[id])
      return static_cast<const LiveSet<T>&>(*trackedById_[id]);
    return static_cast<const LiveSet<T>&>(Track(id, std::make_unique<LiveSet<T>>()));
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  struct Invoke {
    Ref<Behaviour> owner;
    std::string_view method;  // the name in the owner's method table, which lives as long as the program
    MethodFn fn;
    double due;
    float rate;  // < 0: once
    uint64_t order;
  };
  struct Running {
    uint64_t id;
    Ref<Behaviour> owner;
    const GameObject* object;
    Sequence::Handle handle;
    bool stopped = false;
    bool running = false;
  };

  void AddSystem(std::type_index type, std::unique_ptr<System> s);
  GameObject* InstantiateAt(std::string_view name, const Vec3* position, GameObject* parent);
  void Register(Behaviour* b);
  void Unregister(Behaviour* b);
  void Born(GameObject* obj);  // queued during a build, created at once otherwise
  void Awaken(const std::vector<GameObject*>& objs);
  void UpdateLive(Behaviour& b);
  /// Sets the component's live flag and keeps the handler lists and the tracked sets in step.
  void SetLive(Behaviour& b, bool live);
  void ListHandlers(Behaviour& b, bool add);
  TrackedSet& Track(size_t id, std::unique_ptr<TrackedSet> set);
  void RunStarts();
  void RunInvokes();
  void RunSequences(bool endOfFrame);
  void Resume(Running& r);
  void Stop(Running& r);
  bool WaitOver(const Running& r) const;
  void FlushDestroyed();
  void DestroyNow(GameObject* obj);
  void DestroyTree(GameObject* obj);
  void ReplaceScene(const std::string& name);
  std::unique_ptr<GameObject> Detach(GameObject* obj);
  void Compact();

  TimeState time_;
  Random random_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Behaviour*> registry_;
  bool registryHoles_ = false;
  uint64_t nextSerial_ = 1;
  // The started live components whose class overrides each per-frame handler.
  HandlerList fixedUpdates_, updates_, lateUpdates_;
  std::vector<std::unique_ptr<TrackedSet>> tracked_;
  std::vector<TrackedSet*> trackedById_;  // by the class's query id
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Invoke> invokes_;
  std::vector<std::pair<double, uint64_t>> dueScratch_;
  uint64_t invokeOrder_ = 0;
  static constexpr size_t kSequenceRoom = 128;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::vector<std::unique_ptr<Running>> spareRunning_;
  uint64_t nextSequenceId_ = 1;
  Running* current_ = nullptr;
  int building_ = 0;
  std::vector<GameObject*> buildQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Behaviour>> destroyComponents_;
  std::vector<Ref<GameObject>> flushObjects_;
  std::vector<Ref<Behaviour>> flushComponents_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
  std::vector<System*> systemOrder_;
  World* previous_ = nullptr;
  int tickDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Behaviour>> componentGraveyard_;
};

template <class F>
void HandlerList::Each(uint64_t limit, F&& f) {
  uint64_t seen = version_;
  size_t i = 0;
  while (i < items_.size()) {
    Behaviour* b = items_[i];
    uint64_t serial = b->creationSerial();
    if (serial >= limit) return;
    f(*b);
    if (version_ == seen) {
      ++i;
      continue;
    }
    // The list changed under the handler: go on after the component just called.
    seen = version_;
    i = static_cast<size_t>(
        std::upper_bound(items_.begin(), items_.end(), serial,
                         [](uint64_t s, Behaviour* x) { return s < x->creationSerial(); }) -
        items_.begin());
  }
}

}  // namespace engine
