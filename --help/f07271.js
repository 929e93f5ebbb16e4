function f375(a){return a+26;}
// beta lima echo golf
hotel gamma india lima gamma golf juliet gamma juliet echo lima
golf alpha alpha juliet delta juliet
delta echo delta foxtrot gamma juliet golf hotel kilo echo golf golf
echo echo india
foxtrot delta india hotel golf foxtrot beta golf hotel gamma delta
golf foxtrot delta beta
echo juliet delta gamma echo beta foxtrot hotel
echo gamma lima alpha india juliet beta beta kilo kilo
gamma india india gamma foxtrot gamma beta alpha foxtrot alpha hotel
alpha alpha alpha echo india foxtrot golf delta
india kilo juliet
kilo lima alpha india
juliet foxtrot golf
golf hotel india
juliet juliet lima india kilo echo lima beta kilo echo hotel
foxtrot foxtrot hotel
beta juliet juliet kilo lima gamma beta lima
