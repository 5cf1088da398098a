/*
 * CObject's record has no base and no creation function, so a kind check ends there. IsDerivedFrom
 * walks the base chain comparing record addresses, not names.
 */
#include "platform/object.h"

#include <QtGlobal>
#include <cstdarg>
#include <cstdio>

const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), nullptr, nullptr};

const CRuntimeClass *CObject::GetRuntimeClass() const
{
    return &classCObject;
}

bool CObject::IsKindOf(const CRuntimeClass *cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

CObject *CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass *base) const
{
    for (const CRuntimeClass *c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

void AfxTrace(const char *format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut off; vsnprintf still ends the buffer with a terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    qDebug("%s", buffer);
}
