#pragma once
// Base of the drawing objects (pens, fonts, bitmaps): an object is "created" once its
// Create/Load call succeeded and "released" by DeleteObject or its destructor.
//
// A pen or font that is selected into a live CDC must not be released: the surface would go
// on drawing with an object that no longer exists. The layer does not crash on that fault;
// it switches the surface back to its default object, counts the fault (see
// CGdiObject::ReleasedWhileSelectedCount and DrawRecorder) and warns on Qt's debug output,
// so that tests can catch it.

#include "platform/types.h"

#include <vector>

class CDC;

class CGdiObject
{
public:
    CGdiObject(const CGdiObject &) = delete;
    CGdiObject &operator=(const CGdiObject &) = delete;

    // Releases the object; TRUE when there was something to release.
    BOOL DeleteObject();
    // Non-null while the object is created.
    void *GetSafeHandle() const { return m_created ? const_cast<CGdiObject *>(this) : nullptr; }

    // How many times in this run an object was released while still selected in a live CDC.
    static int ReleasedWhileSelectedCount();

protected:
    CGdiObject() = default;
    // Derived classes call DeleteObject() in their own destructor, while they still are
    // whole, so that a surface that has them selected is told in time.
    ~CGdiObject();
    void markCreated() { m_created = true; }
    bool isCreated() const { return m_created; }

private:
    friend class CDC;
    void selectedInto(CDC *dc);
    void deselectedFrom(CDC *dc);

    bool m_created = false;
    std::vector<CDC *> m_selectedIn; // surfaces that currently have this object selected
};
