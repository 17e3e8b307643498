#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// A stack of objects to use again. With a capacity it starts full and never holds more.
template <class T>
class StackPool {
public:
    explicit StackPool(int capacity) : _maxCapacity(capacity) {
        for (int i = 0; i < capacity; ++i) _pool.push_back(Make<T>());
    }

    Shared<T> Spawn(bool createIfPoolEmpty) {
        Shared<T> object;
        if (_maxCapacity > 0 && _noRecycleCount < _maxCapacity && !_pool.empty()) {
            object = _pool.back();
            _pool.pop_back();
        } else if (createIfPoolEmpty) {
            object = Make<T>();
        }
        if (object) ++_noRecycleCount;
        return object;
    }

    /// Takes back what `Spawn` gave out; false when it is not kept.
    bool Recycle(Shared<T> obj) {
        if (!obj) return false;
        --_noRecycleCount;
        if (_maxCapacity > 0 && Count() >= _maxCapacity) return false;
        _pool.push_back(std::move(obj));
        return true;
    }

    void Clear() { _pool.clear(); }
    int Count() const { return static_cast<int>(_pool.size()); }

private:
    std::vector<Shared<T>> _pool;
    int _maxCapacity;
    int _noRecycleCount = 0;
};

}  // namespace Loomkit
