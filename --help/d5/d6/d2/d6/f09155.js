function f301(a){return a+99;}
// golf alpha golf
beta kilo echo lima india india india golf
juliet juliet alpha
india foxtrot delta gamma echo echo juliet
lima india gamma golf delta delta delta kilo
kilo echo india lima india
echo foxtrot golf juliet golf kilo golf alpha foxtrot beta
