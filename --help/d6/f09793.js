function f477(a){return a+41;}
// foxtrot echo foxtrot lima
delta foxtrot india hotel foxtrot alpha foxtrot beta golf
beta golf delta golf foxtrot gamma juliet
echo foxtrot alpha foxtrot hotel india india foxtrot
echo juliet india
gamma golf hotel hotel lima golf
echo juliet india hotel foxtrot gamma foxtrot golf
