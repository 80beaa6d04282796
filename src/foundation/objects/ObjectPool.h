#pragma once

#include "foundation/objects/PoolBase.h"

namespace Quillfen::Util {

/// A pool of a template's instances, known by the component `T` on their roots. It starts with `capacity` of them.
/// They are deactivated as they come back; activating one is up to its `OnGet` or to whoever gets it.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    using Generator = typename PoolBase<T>::Generator;
    /// Called once on every new instance.
    using Initializer = std::function<void(T& item)>;

    ObjectPool(TemplatePtr origin, Generator generator, int capacity)
        : PoolBase<T>(
              std::move(origin), std::move(generator), [](T& item) { item.GetNode().Destroy(); }, capacity) {
        this->Prepare(capacity, true);
    }

    ObjectPool(TemplatePtr origin, Node* initParent, int capacity)
        : ObjectPool(std::move(origin), initParent, nullptr, capacity) {}

    ObjectPool(TemplatePtr origin, Node* initParent, Initializer initializer, int capacity)
        : ObjectPool(std::move(origin), Cloner{initParent, std::move(initializer)}, capacity) {}

    /// Whether an object is deactivated when it comes back.
    bool InactiveObject = true;

private:
    struct Cloner {
        Ref<Node> parent;
        Initializer initializer;

        T* operator()(const TemplatePtr& origin) const {
            if (!origin) {
                throw std::invalid_argument("ObjectPool : origin is null");
            }
            Node& clone = origin->Instantiate(parent);
            T* item = clone.Get<T>();
            if (item == nullptr) {
                clone.Destroy();
                throw std::invalid_argument("ObjectPool : the pooled component is missing on " + origin->Name());
            }
            if (initializer) {
                initializer(*item);
            }
            return item;
        }
    };

    void OnReturn(T& item) override {
        if (InactiveObject) {
            item.GetNode().SetActive(false);
        }
    }
};

}  // namespace Quillfen::Util
