#pragma once

// The C interface of the robot-link library, Core: discovery, connections, robot commands and the firmware updater.
//
// Results are negative on failure. Callbacks may come on the library's own thread, never inside the call that caused
// them, and their buffers last only as long as the call. A callback may call back into the library, and no entry point
// waits for one to return; so one that had already begun may still be running when it has been unregistered.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Names an object of the library; 0 is the library itself. A handle is never given out twice.
typedef intptr_t ZCB_Handle;

typedef void (*ZCB_SistrCallback)(ZCB_Handle object, const char* sistr);
typedef void (*ZCB_ResponseCallback)(ZCB_Handle robot, uint8_t did, uint8_t cid, const uint8_t* data, uint32_t length,
                                     uint8_t source);
typedef void (*ZCB_FailureCallback)(ZCB_Handle robot, uint8_t did, uint8_t cid, uint8_t mrsp, uint8_t source);

int32_t ZCB_SDKInit(void);
// Ends scans and drops every connection, without reporting either.
void ZCB_SDKFinal(void);

// There is one callback of each kind. Unregistering another than the registered one fails.
int32_t ZCB_registerReceivedSistrCallback(ZCB_SistrCallback callback);
int32_t ZCB_unregisterReceivedSistrCallback(ZCB_SistrCallback callback);
int32_t ZCB_registerReceivedAPIResponseCallback(ZCB_ResponseCallback callback);
int32_t ZCB_unregisterReceivedAPIResponseCallback(ZCB_ResponseCallback callback);
int32_t ZCB_registerAPICommandFailedCallback(ZCB_FailureCallback callback);
int32_t ZCB_unregisterAPICommandFailedCallback(ZCB_FailureCallback callback);

// Sends a control string. An immediate answer is *outLength bytes of UTF-8, to be released with ZCB_freeOutData when
// that length is positive.
int32_t ZCB_sendSistr(ZCB_Handle object, const char* sistr, char** outData, int32_t* outLength);
void ZCB_freeOutData(char* outData);

// Sends a command to a connected robot. The target is a processor, or 255 for none in particular.
int32_t ZCB_sendAPICommand(ZCB_Handle robot, uint8_t did, uint8_t cid, const uint8_t* data, uint32_t length,
                           uint8_t target);

// The kinds are 1, discovery; 2, robot; 3, classic discovery.
int32_t ZCB_createObject(ZCB_Handle* outObject, int32_t kind);
int32_t ZCB_createToy(ZCB_Handle* outRobot);
// Both take an object of any kind, and end its scan or connection.
int32_t ZCB_destroyObject(ZCB_Handle object);
int32_t ZCB_destroyToy(ZCB_Handle robot);

// The firmware updater speaks control strings of type 'f', and expects "f:messagepump()" every frame.
typedef void (*FWUSistrCallback)(const char* sistr);

int32_t FWUInit(void);
void FWUFinal(void);
// Null unregisters.
int32_t FWUSetSistrReceivedCallback(FWUSistrCallback callback);
int32_t FWUHandleSistr(const char* sistr);

#ifdef __cplusplus
}
#endif
