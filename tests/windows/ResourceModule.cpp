// A program that holds Pelmor's resources and nothing else, for the
// resource check while the Windows build has no Pelmor.exe of its own.

int main()
{
    return 0;
}
