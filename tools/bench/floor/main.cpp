// The least that a program which draws has to do before its first frame: start, make an OpenGL ES 3 context of the
// kind that the app draws with, on a surface of the phone's size and with no display, and finish one empty frame. It
// links nothing but the drawing libraries, so that the app's start is set against a program's start and not against
// the app's own libraries. Prints "ready" when the frame is done.
//
// zorvik-floor [FRAMES] then draws the floor's frame so many times and prints the most memory that it had resident, in
// megabytes: the least that a program which draws that frame holds.

#include <array>
#include <cstdio>
#include <cstdlib>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "tools/bench/floor/floor_frame.h"

namespace {

constexpr int kMostDevices = 8;

int Fail(const char* what) {
    std::fprintf(stderr, "zorvik-floor: %s (EGL error 0x%x)\n", what, static_cast<unsigned>(eglGetError()));
    return EXIT_FAILURE;
}

// The first of the machine's drawing devices that can be set up, as the app's offscreen drawing takes.
EGLDisplay OpenDisplay() {
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    std::array<EGLDeviceEXT, kMostDevices> devices{};
    EGLint count = 0;
    if (queryDevices && queryDevices(kMostDevices, devices.data(), &count)) {
        for (EGLint device = 0; device < count; ++device) {
            const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[device], nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                return display;
            }
        }
    }
    return EGL_NO_DISPLAY;
}

// The most that the process has had resident, in kilobytes.
long PeakKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    std::array<char, 256> line{};
    long kilobytes = 0;
    while (status && std::fgets(line.data(), line.size(), status)) {
        if (std::sscanf(line.data(), "VmHWM: %ld", &kilobytes) == 1) {
            break;
        }
    }
    if (status) {
        std::fclose(status);
    }
    return kilobytes;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 0;
    const EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API)) {
        return Fail("no drawing device can be set up");
    }
    const std::array<EGLint, 13> configWanted{EGL_SURFACE_TYPE,
                                              EGL_PBUFFER_BIT,
                                              EGL_RENDERABLE_TYPE,
                                              EGL_OPENGL_ES3_BIT,
                                              EGL_RED_SIZE,
                                              8,
                                              EGL_GREEN_SIZE,
                                              8,
                                              EGL_BLUE_SIZE,
                                              8,
                                              EGL_DEPTH_SIZE,
                                              0,
                                              EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configWanted.data(), &config, 1, &configs) || configs == 0) {
        return Fail("no surface of the app's kind is to be had");
    }
    const std::array<EGLint, 5> surfaceSize{EGL_WIDTH, Tools::Floor::kWidthPixels, EGL_HEIGHT,
                                            Tools::Floor::kHeightPixels, EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceSize.data());
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
        return Fail("no drawing context can be made");
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::puts("ready");
    std::fflush(stdout);
    if (frames > 0) {
        const Tools::Floor::Frame frame;
        for (int drawn = 0; drawn < frames; ++drawn) {
            frame.Draw();
        }
        std::printf("%g\n", static_cast<double>(PeakKilobytes()) / 1024);
        std::fflush(stdout);
    }
    eglTerminate(display);
    return EXIT_SUCCESS;
}
