#pragma once

#include <QtCore/qglobal.h>

// The App is a shared library; the runner sees only what is exported.
#if defined(QM_APP_LIBRARY)
#define QM_APP_EXPORT Q_DECL_EXPORT
#else
#define QM_APP_EXPORT Q_DECL_IMPORT
#endif
