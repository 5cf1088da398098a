#pragma once
// Run-time class information and dynamic creation: the document template builds the
// document, frame and view from their class records.

#include <QtGlobal>

class CObject;

struct CRuntimeClass
{
    const char *m_lpszClassName;
    int m_nObjectSize;
    CObject *(*m_pfnCreateObject)();
    const CRuntimeClass *m_pBaseClass;

    // A new object of the class, or null when the class is not dynamically creatable.
    CObject *CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass *base) const;
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass *GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass *cls) const;
    // Checks the object's own invariants in debug builds; the base has none.
    virtual void AssertValid() const { }

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    const CRuntimeClass *GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject *CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_name, create)                                     \
    const CRuntimeClass class_name::class##class_name                                              \
        = {#class_name, int(sizeof(class_name)), create, RUNTIME_CLASS(base_name)};                \
    const CRuntimeClass *class_name::GetRuntimeClass() const                                       \
    {                                                                                              \
        return RUNTIME_CLASS(class_name);                                                          \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                   \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                 \
    CObject *class_name::CreateObject()                                                            \
    {                                                                                              \
        return new class_name;                                                                     \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_name, &class_name::CreateObject)

// Debug assertions and traces of the framework idiom. Traces go to Qt's debug output.
void AfxTrace(const char *format, ...);
#ifdef NDEBUG
#define ASSERT(expr) ((void)0)
#define ASSERT_VALID(obj) ((void)sizeof(obj))
#define TRACE(...) ((void)0)
#else
#define ASSERT(expr) Q_ASSERT(expr)
#define ASSERT_VALID(obj) ((obj)->AssertValid())
#define TRACE(...) AfxTrace(__VA_ARGS__)
#endif
