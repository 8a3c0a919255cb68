#include "number/work_context.h"

namespace {

ProgressSink unread;

}  // namespace

thread_local ProgressSink* t_installedProgressSink = &unread;
