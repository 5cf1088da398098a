// The program's entry. The resource tables are registered first, since the framework names
// the application from its title string before start-up runs.
#include "app/Velkonar.h"
#include "res/AppResources.h"

int main(int argc, char **argv)
{
    // theApp registered itself when the global objects were built; naming it here also
    // links the file that defines them into the program.
    if (AfxGetApp() != &theApp)
        return -1;
    RegisterAppResources();
    return AfxWinMain(argc, argv);
}
