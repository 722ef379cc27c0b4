#pragma once

#include <any>
#include <array>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Panel.h"
#include "engine/PanelLayer.h"

namespace gb {

// Opens, finds and closes panels by type on a scene's canvas root. It keeps one stretched child per layer,
// in layer order, so a higher layer draws and takes touches above a lower one. A panel type T derives from
// Panel and names its template in T::kTemplatePath; at most one panel of each type is open.
class PanelManager : public Component {
public:
    // The PanelManager of the loaded scenes, or null.
    static PanelManager* current();

    // The open panel of type T, shown again (and moved to layer); otherwise built from T's template on layer,
    // then initialised with data and shown. Null (logged) when the template is missing or has no T.
    template <class T>
    T* open(PanelLayer layer = PanelLayer::Common, std::any data = {}) {
        static_assert(std::is_base_of_v<Panel, T>);
        if (Panel* panel = find(typeid(T))) {
            show(*panel, layer);
            return static_cast<T*>(panel);
        }
        GameObject* object = instantiate(T::kTemplatePath, layer);
        if (!object) return nullptr;
        return static_cast<T*>(adopt(typeid(T), *object, object->getComponent<T>(), layer, data));
    }
    // The open panel of type T, or null.
    template <class T>
    T* get() const {
        return static_cast<T*>(find(typeid(T)));
    }
    template <class T>
    bool isOpen() const {
        return find(typeid(T)) != nullptr;
    }
    template <class T>
    void close() {
        if (Panel* panel = find(typeid(T))) close(*panel);
    }
    // onClose, then destruction (at the end of the frame; get() sees it gone at once).
    void close(Panel& panel);
    // Closes every open panel, the newest first.
    void closeAll();
    // Closes a panel that no manager holds.
    static void closeDetached(Panel& panel);

    // The child that holds the layer's panels.
    GameObject& layerObject(PanelLayer layer);

    void awake() override { ensureLayers(); }

private:
    static constexpr int kFirstLayer = static_cast<int>(PanelLayer::AlwaysBottom);
    static constexpr int kLayerCount = static_cast<int>(PanelLayer::AlwaysTop) - kFirstLayer + 1;

    Panel* find(std::type_index type) const;
    GameObject* instantiate(std::string_view templatePath, PanelLayer layer);
    Panel* adopt(std::type_index type, GameObject& object, Panel* panel, PanelLayer layer, const std::any& data);
    void show(Panel& panel, PanelLayer layer);
    void ensureLayers();

    std::vector<std::pair<std::type_index, Handle<Panel>>> mPanels;  // in opening order
    std::array<Handle<GameObject>, kLayerCount> mLayers;
};

}  // namespace gb
