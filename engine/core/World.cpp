/*
 * Runs a game world: it owns the object tree, the systems, the scenes, the delayed calls and the
 * timed sequences, and Tick drives them through one frame. A frame takes input, runs starts, fixed
 * steps, updates, delayed calls, sequences, animation and late updates, then destroys what was
 * queued, changes scene and renders. Handlers may create, destroy or stop nearly anything while a
 * pass runs, so loops go by index, hold weak references or look entries up again. Freed memory
 * waits in graveyards until no frame is on the stack. The static facades at the end act on the
 * current world.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Worlds can nest: the constructor makes its world current, Tick does so for the length of a
// frame, and the destructor puts the previous one back.
World* g_current = nullptr;
// Slack in seconds for clock comparisons, so that a sum of float steps that falls just short of a
// due time still counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World(uint64_t seed) : random_(seed), previous_(g_current) {
  g_current = this;
  // Room for the sequences a busy scene runs at once, so that starting and ending them never grows
  // the lists.
  sequences_.reserve(kSequenceRoom);
  spareRunning_.reserve(kSequenceRoom);
}

World::~World() {
  // Tear everything down with handlers, as quitting does, then drop the systems.
  ++tickDepth_;
  // The raised depth keeps a DestroyImmediate inside these handlers from emptying the graveyard
  // while such a handler is still running.
  for (auto& r : roots_) DestroyTree(r.get());
  --tickDepth_;
  for (auto& s : sequences_)
    if (s->handle) s->handle.destroy();
  sequences_.clear();
  roots_.clear();
  graveyard_.clear();
  // Holds plain pointers to the systems that systems_ owns, so it is emptied first.
  systemOrder_.clear();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no world is running");
  return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

// ---------------- objects ----------------

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  // The parent and its child list are set before Born, because Born may run handlers at once and
  // they look at the hierarchy.
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(obj));
    parent->ChildrenChanged();
  } else {
    roots_.push_back(std::move(obj));
  }
  Born(raw);
  return raw;
}

// Outside Build an object awakens immediately. Inside, it waits in the queue, so a builder can add
// components and children before any of their handlers run.
void World::Born(GameObject* obj) {
  if (building_ > 0) {
    buildQueue_.push_back(obj);
  } else {
    Awaken({obj});
  }
}

void World::Build(const std::function<void()>& build) {
  ++building_;
  try {
    build();
  } catch (...) {
    --building_;
    throw;
  }
  if (--building_ == 0) {
    // Only the outermost Build gets here. The queue is moved out first, since a handler may itself
    // call Build and fill buildQueue_ again during the loop.
    std::vector<GameObject*> queue = std::move(buildQueue_);
    buildQueue_.clear();
    Awaken(queue);
  }
}

void World::Awaken(const std::vector<GameObject*>& objs) {
  // Weak references, because a handler may destroy an object that comes later in the list; it is
  // then skipped.
  std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
  for (auto& r : refs) r->born_ = true;
  // Creation of every component of every object first, hidden ones included...
  for (auto& r : refs) {
    // Both the reference and the count are checked again each round, as OnCreate may destroy its
    // object or add components to it.
    for (size_t i = 0; r && i < r->components_.size(); ++i) {
      Behaviour* b = r->components_[i].get();
      if (b->created_ || b->destroying_) continue;
      // Set before the call, so that a nested pass over the same object cannot run OnCreate twice.
      b->created_ = true;
      b->OnCreate();
    }
  }
  // ...then the enable handlers of the shown ones, in tree order.
  for (auto& r : refs)
    if (r) r->Propagate();
}

// The index lets Unregister find the slot without a search and changes when the registry is
// compacted. The serial never changes and orders the handler lists by creation.
void World::Register(Behaviour* b) {
  b->registryIndex_ = registry_.size();
  b->serial_ = nextSerial_++;
  registry_.push_back(b);
}

void World::Unregister(Behaviour* b) {
  if (b->live_) SetLive(*b, false);
  if (b->registryIndex_ < registry_.size() && registry_[b->registryIndex_] == b) {
    // Leaves a hole instead of erasing, because loops over the registry by index may be in
    // progress; Compact closes the holes at the end of a frame.
    registry_[b->registryIndex_] = nullptr;
    registryHoles_ = true;
  }
}

void World::Compact() {
  if (!registryHoles_) return;
  size_t j = 0;
  for (size_t i = 0; i < registry_.size(); ++i) {
    if (!registry_[i]) continue;
    // Order is kept and each moved entry learns its new slot: in [a, null, c] the index of c goes
    // from 2 to 1.
    registry_[i]->registryIndex_ = j;
    registry_[j++] = registry_[i];
  }
  registry_.resize(j);
  registryHoles_ = false;
}

// Brings live_ in line with its four conditions: created, enabled, not being destroyed, and shown
// in the hierarchy. Enable and disable handlers run only on a change, and live_ is already updated
// when they do, so a nested call with the same outcome returns early.
void World::UpdateLive(Behaviour& b) {
  bool should = b.created_ && b.enabled_ && !b.destroying_ && b.owner_->activeInHierarchy_;
  if (should == b.live_) return;
  SetLive(b, should);
  if (should) {
    if (!b.started_ && !b.startQueued_) {
      // Prevents a second queue entry when a component is switched off and on again before its
      // first start.
      b.startQueued_ = true;
      startQueue_.push_back(&b);
    }
    b.OnEnable();
  } else {
    b.OnDisable();
  }
}

void World::SetLive(Behaviour& b, bool live) {
  b.live_ = live;
  // A component that has not started yet stays out of the per-frame lists, so it gets no update
  // before OnStart; RunStarts adds it. Tracked sets, in contrast, hear about it as soon as it is
  // live.
  if (b.started_) ListHandlers(b, live);
  for (size_t i = 0; i < tracked_.size(); ++i) tracked_[i]->Changed(b, live);
}

void World::ListHandlers(Behaviour& b, bool add) {
  auto list = [&](HandlerList& l, uint32_t bit) {
    if (!b.Handles(bit)) return;
    if (add)
      l.Insert(&b);
    else
      l.Erase(&b);
  };
  list(fixedUpdates_, kHandlesFixedUpdate);
  list(updates_, kHandlesUpdate);
  list(lateUpdates_, kHandlesLateUpdate);
}

TrackedSet& World::Track(size_t id, std::unique_ptr<TrackedSet> set) {
  TrackedSet& s = *set;
  // A new set is first filled with the components already live; from then on SetLive reports each
  // change to it. The table by id only points to the set, while tracked_ owns it.
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Behaviour* b = registry_[i]; b && b->live_) s.Changed(*b, true);
  if (trackedById_.size() <= id) trackedById_.resize(id + 1, nullptr);
  trackedById_[id] = &s;
  tracked_.push_back(std::move(set));
  return s;
}

// Binary search, which relies on the list being sorted by serial. Insert places new entries at the
// position found here, so a component re-enabled late returns to its creation-order place.
std::vector<Behaviour*>::iterator HandlerList::Find(uint64_t serial) {
  return std::lower_bound(items_.begin(), items_.end(), serial,
                          [](Behaviour* x, uint64_t s) { return x->creationSerial() < s; });
}

void HandlerList::Insert(Behaviour* b) {
  auto at = Find(b->creationSerial());
  if (at != items_.end() && *at == b) return;
  items_.insert(at, b);
  ++version_;
}

void HandlerList::Erase(Behaviour* b) {
  auto at = Find(b->creationSerial());
  if (at == items_.end() || *at != b) return;
  items_.erase(at);
  ++version_;
}

void World::RunStarts() {
  // The size is read each round, so components queued by an OnStart are started in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].get();
    if (!b) continue;
    b->startQueued_ = false;
    // A component hidden before its start is dropped here, and with startQueued_ cleared it is
    // queued again when it next becomes live.
    if (!b->live_ || b->started_) continue;
    b->started_ = true;
    // Called directly because SetLive skipped the lists while started_ was still false.
    ListHandlers(*b, true);
    b->OnStart();
  }
  startQueue_.clear();
}

// Only queues the object; FlushDestroyed does the work late in the frame. Null, dead and already
// queued objects are ignored, so repeated calls are harmless.
void World::Destroy(GameObject* obj) {
  if (!obj || !obj->Alive() || obj->pendingDestroy_) return;
  obj->pendingDestroy_ = true;
  destroyQueue_.push_back(obj);
}

void World::Destroy(Behaviour* component) {
  if (!component || !component->Alive()) return;
  // The same component may be queued twice; by the second entry its life has ended, and the flush
  // skips it.
  destroyComponents_.push_back(component);
}

void World::DestroyImmediate(GameObject* obj) {
  if (!obj || !obj->Alive()) return;
  DestroyNow(obj);
}

void World::DestroyTree(GameObject* obj) {
  // Disable handlers first (the whole subtree goes hidden), then destroy handlers in tree order.
  obj->dying_ = true;
  if (obj->born_) obj->Propagate();
  // Parents come before their children, and the list is complete before any destroy handler runs,
  // so later changes to the tree do not disturb the loop.
  std::vector<GameObject*> order;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    order.push_back(o);
    for (auto& c : o->children_) collect(c.get());
  };
  collect(obj);
  for (GameObject* o : order) {
    o->dying_ = true;
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->ObjectDestroyed(*o);
    StopSequencesOf(*o);
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour* b = o->components_[i].get();
      if (b->destroying_) continue;
      b->destroying_ = true;
      // A component whose OnCreate never ran gets no OnDestroy either.
      if (b->created_) b->OnDestroy();
      Unregister(b);
      b->EndLife();
    }
  }
  // Objects end only after the handlers of the whole subtree, so a child's OnDestroy can still
  // reach its parent through a Ref.
  for (GameObject* o : order) o->EndLife();
}

// Hands the ownership of the object to the caller and keeps the order of the remaining siblings.
// It leaves parent_ on the object as it was.
std::unique_ptr<GameObject> World::Detach(GameObject* obj) {
  auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == obj) {
      auto out = std::move(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
      if (obj->parent_) obj->parent_->ChildrenChanged();
      return out;
    }
  }
  throw std::logic_error("object '" + obj->name + "' is not in the tree");
}

void World::DestroyNow(GameObject* obj) {
  DestroyTree(obj);
  // The memory stays until the end of the frame: a handler further up the stack may still be
  // running on it.
  graveyard_.push_back(Detach(obj));
  // At depth 0 no frame is running, so nothing has to wait for its end.
  if (tickDepth_ == 0) graveyard_.clear();
}

void World::FlushDestroyed() {
  // Repeats until both queues are empty, since a destroy handler may queue further objects or
  // components.
  while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
    // Swapped with kept vectors, so that a kill frame reuses their room.
    flushComponents_.swap(destroyComponents_);
    for (auto& r : flushComponents_) {
      Behaviour* b = r.get();
      if (!b || b->destroying_) continue;
      bool wasLive = b->live_;
      b->destroying_ = true;
      if (wasLive) {
        SetLive(*b, false);
        b->OnDisable();
      }
      StopSequencesOf(*b);
      if (b->created_) b->OnDestroy();
      Unregister(b);
      b->EndLife();
      auto& list = b->owner_->components_;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == b) {
          // Parked rather than freed, for the same reason as whole objects: one of its methods may
          // still be on the stack.
          componentGraveyard_.push_back(std::move(list[i]));
          list.erase(list.begin() + static_cast<long>(i));
          if (b->owner_->parent_) b->owner_->parent_->ChildrenChanged();
          break;
        }
    }
    flushComponents_.clear();
    flushObjects_.swap(destroyQueue_);
    // If a parent and its child were both queued, destroying the parent ends the child too, and
    // the child's reference then reads as null.
    for (auto& r : flushObjects_)
      if (GameObject* o = r.get()) DestroyNow(o);
    flushObjects_.clear();
  }
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj;
  while (root->parent_) root = root->parent_;
  // The mark goes on the root because ReplaceScene looks only at roots; the whole tree around the
  // object survives with it.
  root->persistent_ = true;
}

static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name,
                          bool includeInactive) {
  // Searches depth first, so a match inside an earlier branch wins over a later sibling. Without
  // includeInactive a hidden object is skipped along with everything below it.
  for (auto& o : list) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (o->name == name && o->Alive()) return o.get();
    if (GameObject* f = FindIn(o->children(), name, includeInactive)) return f;
  }
  return nullptr;
}

GameObject* World::Find(std::string_view name) const { return FindIn(roots_, name, false); }
GameObject* World::FindAny(std::string_view name) const { return FindIn(roots_, name, true); }

// ---------------- templates ----------------

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

bool World::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject* World::Instantiate(std::string_view name, GameObject* parent) {
  return InstantiateAt(name, nullptr, parent);
}

GameObject* World::Instantiate(std::string_view name, Vec3 position, GameObject* parent) {
  return InstantiateAt(name, &position, parent);
}

GameObject* World::InstantiateAt(std::string_view name, const Vec3* position, GameObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) throw std::logic_error("no template named '" + std::string(name) + "'");
  size_t slash = name.rfind('/');
  // The object is named after the last path segment: a template "enemies/Bat" creates "Bat".
  std::string base(slash == std::string_view::npos ? name : name.substr(slash + 1));
  GameObject* obj = nullptr;
  TemplateBuilder builder = it->second;  // a builder may register templates itself
  Build([&] {
    obj = CreateObject(base, parent);
    builder(*obj);
    // Applied after the builder, so it overrides a position set there, and still inside Build, so
    // OnCreate already sees it.
    if (position) obj->transform().SetPosition(*position);
  });
  return obj;
}

void World::RegisterText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

const std::string* World::FindText(std::string_view name) const {
  auto it = texts_.find(name);
  return it == texts_.end() ? nullptr : &it->second;
}

// ---------------- scenes ----------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  for (auto& s : scenes_)
    if (s.first == name) {
      // Replacing in place keeps the scene's position in the list, which is its build index.
      s.second = std::move(builder);
      return;
    }
  scenes_.emplace_back(std::move(name), std::move(builder));
}

bool World::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) throw std::logic_error("no scene named '" + std::string(name) + "'");
  // Only notes the name; Tick makes the change near the end of the frame. A second request before
  // then replaces the first.
  pendingScene_ = std::string(name);
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
    throw std::logic_error("no scene with build index " + std::to_string(buildIndex));
  pendingScene_ = scenes_[buildIndex].first;
}

// Changes scene before returning, even from inside a handler. The old objects are destroyed at
// once, but during a frame their memory stays until that frame ends.
void World::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) throw std::logic_error("no scene named '" + std::string(name) + "'");
  ReplaceScene(std::string(name));
  if (tickDepth_ == 0) {
    graveyard_.clear();
    componentGraveyard_.clear();
  }
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  if (!HasScene(name)) throw std::logic_error("no scene named '" + std::string(name) + "'");
  auto op = std::make_shared<AsyncOperation>();
  op->scene = std::string(name);
  asyncLoads_.push_back(op);
  return op;
}

int World::activeSceneIndex() const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].first == activeScene_) return static_cast<int>(i);
  return -1;
}

void World::ReplaceScene(const std::string& name) {
  // Works on a copy, because a builder that registers scenes may make scenes_ reallocate while it
  // runs.
  SceneBuilder builder;
  for (auto& s : scenes_)
    if (s.first == name) builder = s.second;
  // Keeps the graveyard from being emptied by handlers or the builder when the scene is changed
  // outside a frame.
  ++tickDepth_;
  for (size_t i = 0; i < roots_.size();) {
    GameObject* r = roots_[i].get();
    if (r->persistent_) {
      ++i;
      continue;
    }
    DestroyTree(r);
    // Detach shifts the next root into slot i, so the index advances only past persistent roots.
    graveyard_.push_back(Detach(r));
  }
  // Loads requested by the old scene die with it.
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(),
                                   [&](auto& op) { return op->scene != name && op->isDone; }),
                    asyncLoads_.end());
  // Set before the build, so handlers of the new scene already see it as active. The systems are
  // told only after those handlers have run.
  activeScene_ = name;
  Build([&] { builder(*this); });
  --tickDepth_;
  for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->SceneLoaded(name);
}

// ---------------- the frame ----------------

void World::Tick(float realDeltaTime) {
  // Restores the running world and the depth even when a handler throws out of the frame.
  struct Guard {
    World& w;
    World* saved;
    ~Guard() {
      --w.tickDepth_;
      // If no world was current before the frame, this one stays current.
      g_current = saved ? saved : &w;
    }
  } guard{*this, g_current};
  g_current = this;
  ++tickDepth_;
  TimeState& t = time_;
  ++t.frameCount;
  // A long stall is cut to maxDeltaTime: with the default of one third, a 2 s hitch advances the
  // clocks by about 0.333 s. A negative time counts as 0.
  float unscaled = std::clamp(realDeltaTime, 0.f, t.maxDeltaTime);
  float dt = unscaled * t.scale();
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = dt;
  t.time += dt;
  t.unscaledTime += unscaled;

  for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->Input();
  RunStarts();

  t.accumulator += dt;
  int steps = 0;
  // Whole fixed steps are taken from the accumulated time and the rest carries over: with a step
  // of 0.02, a frame of 0.05 runs two steps and leaves 0.01.
  while (t.accumulator + kTimeEpsilon >= t.fixedDeltaTime && steps < t.maxFixedStepsPerFrame) {
    // While set, Time::deltaTime and Time::time report the fixed step and the fixed clock.
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    fixedUpdates_.Each(nextSerial_, [](Behaviour& b) { b.OnFixedUpdate(); });
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->PhysicsStep(t.fixedDeltaTime);
    t.inFixedStep = false;
    RunStarts();
    t.accumulator -= t.fixedDeltaTime;
    ++steps;
  }
  // Drops the backlog once the step limit is hit. With the defaults, a frame of 0.333 s runs 8
  // steps for 0.16 s and cuts the remaining 0.173 to 0.02, so slow frames do not pile up ever more
  // steps.
  if (steps == t.maxFixedStepsPerFrame) t.accumulator = std::min<double>(t.accumulator, t.fixedDeltaTime);

  RunStarts();
  updates_.Each(nextSerial_, [](Behaviour& b) { b.OnUpdate(); });
  RunInvokes();
  RunSequences(false);
  for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->Animate();
  lateUpdates_.Each(nextSerial_, [](Behaviour& b) { b.OnLateUpdate(); });
  FlushDestroyed();
  RunSequences(true);

  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    // A copy of the shared pointer, since ReplaceScene may erase entries from asyncLoads_.
    auto op = asyncLoads_[i];
    if (op->isDone) continue;
    // Progress climbs by 0.45 a frame and stops at 0.9 until activation is allowed; it becomes 1
    // only after the scene has been built.
    if (op->progress < 0.9f) op->progress = std::min(0.9f, op->progress + 0.45f);
    if (op->progress >= 0.9f && op->allowSceneActivation) {
      // An activated load wins over a LoadScene noted earlier in the frame. A request made while
      // the new scene is built comes later and is kept.
      pendingScene_.clear();
      ReplaceScene(op->scene);
      op->progress = 1;
      op->isDone = true;
      break;
    }
  }
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& op) { return op->isDone; }),
                    asyncLoads_.end());
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    // Cleared before the change, so that a LoadScene called by the new scene's handlers is kept
    // for the next frame.
    pendingScene_.clear();
    ReplaceScene(name);
  }

  for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->FrameEnd();
  for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->Render();
  // A frame run from inside another frame's handler must not free memory that this handler may
  // still be using.
  if (tickDepth_ == 1) {
    graveyard_.clear();
    componentGraveyard_.clear();
  }
  Compact();
  // Finished sequences leave the list; their records are kept for the next starts.
  size_t kept = 0;
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (!sequences_[i]->handle) {
      spareRunning_.push_back(std::move(sequences_[i]));
      continue;
    }
    if (kept != i) sequences_[kept] = std::move(sequences_[i]);
    ++kept;
  }
  sequences_.resize(kept);
}

// ---------------- delayed calls ----------------

void World::ScheduleInvoke(Behaviour& owner, std::string_view method, float delay, float rate) {
  const MethodEntry* e = owner.Methods().Find(method);
  if (!e)
    throw std::logic_error(owner.TypeName() + " has no method '" + std::string(method) + "' callable by name");
  // Stores the name from the method table, as the caller's view may not outlive this call. Due
  // times use the scaled clock, so a hold freezes them. A rate of 0 or less becomes -1, meaning a
  // single call, and the order number both identifies the call and breaks ties.
  invokes_.push_back(Invoke{&owner, e->name, e->fn, time_.time + std::max(0.f, delay), rate > 0 ? rate : -1.f,
                            ++invokeOrder_});
}

void World::CancelInvokes(const Behaviour& owner, std::string_view method) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const Invoke& i) {
                                  // An empty method name matches all calls of the owner.
                                  return i.owner.get() == &owner && (method.empty() || i.method == method);
                                }),
                 invokes_.end());
}

bool World::HasInvoke(const Behaviour& owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& i) {
    return i.owner.get() == &owner && (method.empty() || i.method == method);
  });
}

void World::RunInvokes() {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return !i.owner; }),
                 invokes_.end());
  // The kept scratch, taken for the pass (a call that runs a nested frame gets a fresh one).
  std::vector<std::pair<double, uint64_t>> due;
  due.swap(dueScratch_);
  due.clear();
  // Takes a snapshot of what is due now, so calls scheduled during the pass wait for the next one.
  // Sorting the pairs runs them by due time, then by order of scheduling.
  for (auto& i : invokes_)
    if (i.due <= time_.time + kTimeEpsilon) due.emplace_back(i.due, i.order);
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    const uint64_t order = entry.second;
    // Looked up again by order number, because an earlier call may have added or removed entries
    // and invalidated positions.
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const Invoke& i) { return i.order == order; });
    if (it == invokes_.end()) continue;  // cancelled by an earlier call
    Behaviour* owner = it->owner.get();
    MethodFn fn = it->fn;
    if (!owner) {
      invokes_.erase(it);
      continue;
    }
    if (it->rate > 0) {
      // Counts from the due time rather than from now, so repeats do not drift: due at 1.0 with
      // rate 0.5 and run at 1.2, the next is due at 1.5. A call that is several periods late still
      // runs once per pass.
      it->due += it->rate;
    } else {
      invokes_.erase(it);
    }
    // Runs last, from copies, because the method may cancel or schedule calls and leave the
    // iterator invalid.
    fn(*owner, Arg{});
  }
  due.swap(dueScratch_);
}

// ---------------- timed sequences ----------------

SequenceHandle World::StartSequence(Behaviour& owner, Sequence&& seq) {
  // From here the handle has no owning Sequence, so each path must either store it or destroy it.
  Sequence::Handle h = seq.Release();
  if (!h) return {};
  if (!owner.gameObject().activeInHierarchy() || !owner.Alive()) {
    Log::Warning("a sequence of " + owner.TypeName() + " on hidden object '" + owner.gameObject().name +
                 "' was not started");
    h.destroy();
    return {};
  }
  std::unique_ptr<Running> r;
  if (spareRunning_.empty()) {
    r = std::make_unique<Running>();
  } else {
    r = std::move(spareRunning_.back());
    spareRunning_.pop_back();
    *r = Running{};
  }
  r->id = nextSequenceId_++;
  r->owner = &owner;
  r->object = &owner.gameObject();
  r->handle = h;
  // Records live on the heap, so this pointer stays good even when the sequence starts others and
  // the list grows.
  Running* raw = r.get();
  sequences_.push_back(std::move(r));
  uint64_t id = raw->id;
  // Runs the sequence up to its first wait before the caller gets the handle; an exception thrown
  // on the way reaches the caller.
  Resume(*raw);
  return SequenceHandle{id};
}

void World::Resume(Running& r) {
  // Sequences can resume inside one another, as when one awaits another, so the outer one is put
  // back afterwards.
  Running* prev = current_;
  current_ = &r;
  r.running = true;
  r.handle.resume();
  r.running = false;
  current_ = prev;
  // Copied out before destroy frees the promise, and rethrown only once the record has been tidied
  // up.
  std::exception_ptr error = r.handle.promise().error;
  if (r.handle.done() || r.stopped) {
    r.handle.destroy();
    r.handle = {};
  }
  if (error) std::rethrow_exception(error);
}

void World::Stop(Running& r) {
  // A sequence that is running ends at its next wait; a waiting one ends now, and so does the
  // sequence it awaits (started for it alone).
  r.stopped = true;
  if (r.running || !r.handle) return;
  const SequenceWait& w = r.handle.promise().wait;
  // Read before destroy, because w lives inside the frame that is about to be freed.
  const uint64_t nested = w.kind == WaitKind::Nested ? w.nested : 0;
  r.handle.destroy();
  r.handle = {};
  if (nested)
    for (auto& c : sequences_)
      if (c->id == nested && c->handle) {
        Stop(*c);
        break;
      }
}

void World::StopSequence(const Behaviour& owner, SequenceHandle h) {
  for (auto& r : sequences_)
    if (r->id == h.id && r->handle && r->owner.get() == &owner) Stop(*r);
}

void World::StopSequencesOf(const Behaviour& owner) {
  for (auto& r : sequences_)
    if (r->handle && r->owner.get() == &owner) Stop(*r);
}

void World::StopSequencesOf(const GameObject& obj) {
  for (auto& r : sequences_)
    if (r->handle && r->object == &obj) Stop(*r);
}

size_t World::runningSequenceCount() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](auto& r) { return r->handle && !r->stopped; }));
}

void World::BeginWait(SequenceWait& w, WaitKind kind) {
  w.kind = kind;
  // Notes the frame as well as the time, since most kinds of wait must last until a later frame
  // whatever the clock says.
  w.startFrame = time_.frameCount;
  w.start = kind == WaitKind::Realtime ? time_.unscaledTime : time_.time;
}

void World::AwaitNested(Sequence::Handle awaiting, Sequence&& child) {
  // The child is started for the owner of the sequence now being resumed, so another awaiter has
  // no owner to take.
  if (!current_ || current_->handle != awaiting)
    throw std::logic_error("a sequence can only be awaited from a running sequence");
  Behaviour* owner = current_->owner.get();
  SequenceWait& w = awaiting.promise().wait;
  BeginWait(w, WaitKind::Nested);
  // The child runs to its first wait inside this call. Without a living owner nothing is started,
  // and id 0 stands for no child.
  w.nested = owner ? StartSequence(*owner, std::move(child)).id : 0;
}

bool World::WaitOver(const Running& r) const {
  const SequenceWait& w = r.handle.promise().wait;
  bool nextFrame = time_.frameCount > w.startFrame;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::Frame:
      return nextFrame;
    case WaitKind::Seconds:
      // Both tests must hold, so WaitSeconds{0} still skips to the next frame.
      return nextFrame && time_.time - w.start + kTimeEpsilon >= w.seconds;
    case WaitKind::Realtime:
      return nextFrame && time_.unscaledTime - w.start + kTimeEpsilon >= w.seconds;
    case WaitKind::Until:
      // An empty condition counts as met.
      return nextFrame && (!w.until || w.until());
    case WaitKind::EndOfFrame:
      return true;
    case WaitKind::Nested:
      for (auto& s : sequences_)
        if (s->id == w.nested) return !s->handle;
      // The child's record has already left the list, so it has ended.
      return true;
  }
  return true;
}

void World::RunSequences(bool endOfFrame) {
  // Sequences started during the pass lie beyond n; they have already run to their first wait and
  // are not checked until a later pass.
  size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    Running& r = *sequences_[i];
    if (!r.handle || r.stopped) continue;
    bool isEnd = r.handle.promise().wait.kind == WaitKind::EndOfFrame;
    // Each pass takes only its own kind: the main pass skips end-of-frame waits, and the last pass
    // takes nothing else.
    if (isEnd != endOfFrame) continue;
    if (!r.owner) {  // owner gone without a stop: drop the frame
      r.handle.destroy();
      r.handle = {};
      continue;
    }
    if (WaitOver(r)) Resume(r);
  }
}

// ---------------- systems and notices ----------------

void World::AddSystem(std::type_index type, std::unique_ptr<System> s) {
  System* raw = s.get();
  systems_[type] = std::move(s);
  systemOrder_.push_back(raw);
  // Stable, so systems with equal Order run in the order they were added.
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](System* a, System* b) { return a->Order() < b->Order(); });
}

void World::ForEachComponent(const std::function<void(Behaviour&)>& fn) const {
  // Visits hidden components too, in order of creation, and skips the holes left by Unregister.
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Behaviour* b = registry_[i]) fn(*b);
}

void World::NotifyPause(bool paused) {
  // Unlike ForEachComponent, the notices reach only live components that declare the matching
  // handler.
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Behaviour* b = registry_[i]; b && b->live_ && b->Handles(kHandlesApplicationPause))
      b->OnApplicationPause(paused);
}
void World::NotifyFocus(bool focused) {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Behaviour* b = registry_[i]; b && b->live_ && b->Handles(kHandlesApplicationFocus))
      b->OnApplicationFocus(focused);
}
void World::NotifyQuit() {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Behaviour* b = registry_[i]; b && b->live_ && b->Handles(kHandlesApplicationQuit))
      b->OnApplicationQuit();
}

// ---------------- static facades ----------------

namespace detail {
void BeginWait(SequenceWait& w, WaitKind kind) { World::Current().BeginWait(w, kind); }
}  // namespace detail

// Moves the child out of the awaited expression, so its frame then belongs to the world.
void Sequence::await_suspend(Handle awaiting) { World::Current().AwaitNested(awaiting, std::move(*this)); }

float Time::deltaTime() {
  auto& t = World::Current().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
float Time::time() {
  auto& t = World::Current().time();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(World::Current().time().unscaledTime); }
// The same sum of clamped frame times as unscaledTime: it stands still within a frame and falls
// behind a wall clock after a long stall.
float Time::realtimeSinceStartup() { return static_cast<float>(World::Current().time().unscaledTime); }
float Time::timeScale() { return World::Current().time().scale(); }
// Negative scales become 0. During a hold the new base is stored but takes effect only once the
// last hold is released.
void Time::SetTimeScale(float scale) { World::Current().time().baseScale = std::max(0.f, scale); }
void Time::Hold(const std::string& name) { ++World::Current().time().holds[name]; }
void Time::Release(const std::string& name) {
  auto& holds = World::Current().time().holds;
  auto it = holds.find(name);
  // The entry must go when its count reaches 0, because any entry left in the map keeps the scale
  // at 0. Two holds of one name need two releases, and releasing an unknown name does nothing.
  if (it != holds.end() && --it->second <= 0) holds.erase(it);
}
void Time::ReleaseAll() { World::Current().time().holds.clear(); }
bool Time::IsHeld(const std::string& name) { return World::Current().time().holds.count(name) > 0; }
uint64_t Time::frameCount() { return World::Current().time().frameCount; }
int Time::targetFrameRate() { return World::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().time().targetFrameRate = fps; }

}  // namespace engine
