#pragma once
// Numbers of the resources built into the Windows program, shared by the
// resource script and the code that reads them.

#define PROJECT1_ICON 1
#define PROJECT1_PICTURE_FLAG 101
#define PROJECT1_PICTURE_ARROW 102
#define PROJECT1_PICTURE_PORTRAIT 103
#define PROJECT1_PICTURE_MAP1902 104
#define PROJECT1_PICTURE_MAP1911 105
#define PROJECT1_PICTURE_CHART1902 106
#define PROJECT1_PICTURE_CHARTBEFORE 107
#define PROJECT1_PICTURE_STRIPMAP 108
#define PROJECT1_PICTURE_WARNING 109
