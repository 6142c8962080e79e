// Depth as the sun sees it.

#ifdef VERTEX
void main()
{
    gl_Position = ClipPosition();
}
#else
void main()
{
}
#endif
