// The leak checker counts what a graphics driver keeps for the whole process as lost once the driver is unloaded at
// exit, since it can no longer see the driver's own pointers to it. With the sanitizers no library is ever unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
