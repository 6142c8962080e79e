#pragma once

namespace Zavrinto::Modules {

/// Marks the component that answers touches on its object's colliders and those of its children.
class ITouchableObject {
public:
    virtual ~ITouchableObject() = default;
};

class ITouchableObjectDown : public virtual ITouchableObject {
public:
    virtual void OnTouchObjectDown() = 0;
};

class ITouchableObjectUp : public virtual ITouchableObject {
public:
    virtual void OnTouchObjectUp() = 0;
};

class ITouchableObjectLongTap : public virtual ITouchableObject {
public:
    virtual void OnTouchObjectLongTap() = 0;
};

class ITouchableObjectTap : public virtual ITouchableObject {
public:
    virtual void OnTouchObjectTap() = 0;
};

class ITouchableObjectAll : public ITouchableObjectDown,
                            public ITouchableObjectUp,
                            public ITouchableObjectLongTap,
                            public ITouchableObjectTap {};

} // namespace Zavrinto::Modules
