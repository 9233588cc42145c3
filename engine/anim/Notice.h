#pragma once
// A list of listeners of one kind of notice (a skeleton's completion, start, end and event notices,
// its local-update hook). A listener may name an owner: it is dropped once that component is
// destroyed, so a notice never calls into a dead component.
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

template <class... A>
class Notice {
 public:
  using Fn = std::function<void(A...)>;

  /// Adds a listener and returns its id (for Remove). With an owner, it lives as long as the owner.
  int Add(Fn fn, Behaviour* owner = nullptr) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(fn), true, owner != nullptr, Ref<Behaviour>(owner)});
    return id;
  }
  void Remove(int id) {
    for (auto& l : listeners_)
      if (l.id == id) l.live = false;
    dirty_ = true;
    Compact();
  }
  void Clear() {
    for (auto& l : listeners_) l.live = false;
    dirty_ = true;
    Compact();
  }
  bool empty() const {
    for (auto& l : listeners_)
      if (l.live && (!l.owned || l.owner)) return false;
    return true;
  }
  /// Calls every listener in the order they were added. Listeners added during the call wait for
  /// the next notice; listeners removed during the call are skipped.
  void Fire(A... args) {
    if (listeners_.empty()) return;
    ++firing_;
    size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
      Listener& l = listeners_[i];  // a deque: listeners added meanwhile never move this one
      if (!l.live) continue;
      if (l.owned && !l.owner) {
        l.live = false;
        dirty_ = true;
        continue;
      }
      l.fn(args...);
    }
    --firing_;
    Compact();
  }

 private:
  struct Listener {
    int id;
    Fn fn;
    bool live;
    bool owned;
    Ref<Behaviour> owner;
  };
  void Compact() {
    if (!dirty_ || firing_) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
    dirty_ = false;
  }
  std::deque<Listener> listeners_;
  int nextId_ = 1;
  int firing_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
