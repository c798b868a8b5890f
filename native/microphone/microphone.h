#pragma once

// The C interface of the microphone library: mono, signed 16-bit samples. It listens only between Start and Stop.

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { ZQMicrophone_SampleRate = 44100, ZQMicrophone_BufferSize = 1024 };

typedef struct ZQMicrophone ZQMicrophone;
typedef struct ZQMicrophoneConfiguration ZQMicrophoneConfiguration;

// Is given `size` samples, which last only as long as the call; `moreData` says that another buffer follows at once.
typedef void (*ZQMicrophoneCallback)(const int16_t* buffer, uint32_t size, bool moreData, void* userData);

ZQMicrophone* ZQOpenSLMicrophone_Make(void);
void ZQOpenSLMicrophone_Free(ZQMicrophone* microphone);
void ZQOpenSLMicrophone_Start(ZQMicrophone* microphone);
void ZQOpenSLMicrophone_Stop(ZQMicrophone* microphone);
// Hands the buffers filled since the last call to the callbacks, on the calling thread. Call it every frame.
void ZQOpenSLMicrophone_Update(ZQMicrophone* microphone);
// The configuration belongs to the microphone.
ZQMicrophoneConfiguration* ZQOpenSLMicrophone_GetConfiguration(ZQMicrophone* microphone);

void ZQMicrophone_AddMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                        void* userData);
void ZQMicrophone_RemoveMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                           void* userData);

#ifdef __cplusplus
}
#endif
