function f351(a){return a+57;}
// lima foxtrot hotel hotel kilo lima hotel india lima hotel
beta foxtrot delta beta gamma golf hotel juliet beta golf
alpha lima echo foxtrot delta gamma lima kilo lima
echo foxtrot beta gamma alpha alpha foxtrot foxtrot juliet foxtrot golf hotel
juliet beta delta india gamma kilo lima echo foxtrot kilo
