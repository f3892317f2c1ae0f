#pragma once
// A horizontal scroll view: `content` (a child of `viewport`, which carries a
// RectMask) follows drags sideways and stays within the viewport's edges; after a
// flick it glides to a stop.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public IDragHandler {
public:
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    Event<float> onValueChanged;      // the normalised position

    // 0: content's left edge on the viewport's left edge; 1: right edges together.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float Velocity() const { return velocity; }
    void StopMovement() { velocity = 0; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void EngineUpdate() override;

private:
    float MinX() const;  // lowest anchored x of the content
    void SetContentX(float x);
    float velocity = 0;  // canvas units per second
    bool dragging = false;
};

}  // namespace engine
