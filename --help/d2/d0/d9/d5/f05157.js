function f564(a){return a+5;}
// alpha foxtrot beta hotel india gamma juliet juliet india
hotel kilo kilo beta golf india echo india
golf delta hotel hotel lima echo beta golf gamma golf
beta golf echo gamma beta delta gamma echo alpha echo
lima alpha hotel golf juliet echo echo lima lima golf
echo kilo echo juliet gamma hotel
gamma golf india lima foxtrot juliet echo foxtrot delta golf
