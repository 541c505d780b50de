// Usage: notice-recorder, on a session bus of the test's own.
// Serves the desktop's notifications, and writes each notice that it is given on standard output, one a line in
// GVariant's text form. Like most desktops, it reads their text as markup. Writes "ready" first, once it serves, and
// serves until it is ended.
#include <gio/gio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  </interface>
</node>)";

void Answer(GDBusConnection* /*bus*/, const char* /*sender*/, const char* /*object*/, const char* /*interface*/,
            const char* method, GVariant* parameters, GDBusMethodInvocation* call, gpointer /*data*/)
{
    static std::uint32_t lastId = 0;
    if (g_str_equal(method, "Notify")) {
        g_autofree char* notice = g_variant_print(parameters, FALSE);
        std::printf("%s\n", notice);
        std::fflush(stdout);
        g_dbus_method_invocation_return_value(call, g_variant_new("(u)", ++lastId));
    } else if (g_str_equal(method, "GetCapabilities")) {
        const char* const capabilities[] = {"body", "body-markup", nullptr};
        g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", capabilities));
    } else {
        g_dbus_method_invocation_return_value(call, nullptr);
    }
}

} // namespace

int main()
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(kInterface, &error);
    g_autoptr(GDBusConnection) bus = node ? g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error) : nullptr;
    const GDBusInterfaceVTable answers{
        .method_call = Answer, .get_property = nullptr, .set_property = nullptr, .padding = {}};
    if (!bus || g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0], &answers,
                                                  nullptr, nullptr, &error) == 0) {
        std::fprintf(stderr, "notice-recorder: %s\n", error->message);
        return 1;
    }
    g_autoptr(GMainLoop) loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name_on_connection(
        bus, kService, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
        [](GDBusConnection* /*bus*/, const char* /*name*/, gpointer /*data*/) {
            std::printf("ready\n");
            std::fflush(stdout);
        },
        [](GDBusConnection* /*bus*/, const char* name, gpointer /*data*/) {
            std::fprintf(stderr, "notice-recorder: cannot serve %s\n", name);
            std::exit(1);
        },
        nullptr, nullptr);
    g_main_loop_run(loop);
}
