// The program's entry point: everything the tool does starts from the application object.
int main()
{
    return 0;
}
