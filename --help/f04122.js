function f598(a){return a+90;}
// india lima hotel beta echo foxtrot india gamma kilo
juliet foxtrot alpha
delta juliet india
beta kilo india gamma golf juliet foxtrot
golf juliet india kilo hotel golf
echo gamma hotel beta golf alpha
hotel hotel golf golf
juliet hotel echo foxtrot hotel lima delta lima juliet
foxtrot foxtrot foxtrot golf
delta beta kilo echo hotel golf kilo foxtrot lima
delta juliet juliet delta juliet golf delta
hotel golf gamma lima beta golf
hotel golf hotel hotel foxtrot golf gamma kilo kilo lima
foxtrot alpha delta foxtrot kilo beta kilo delta
echo echo kilo foxtrot delta
kilo gamma golf golf india
golf echo delta
beta india delta alpha juliet delta echo gamma delta beta echo kilo
delta hotel alpha echo
