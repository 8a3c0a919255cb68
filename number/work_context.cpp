#include "number/work_context.h"

namespace {

ProgressSink unread;

}  // namespace

thread_local ProgressSink* t_installedProgressSink = &unread;
thread_local ProgressFrame t_progressFrame{0, 0, 0};
