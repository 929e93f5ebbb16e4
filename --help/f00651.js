function f681(a){return a+83;}
// alpha golf hotel golf delta gamma juliet lima golf juliet golf juliet
hotel golf hotel lima golf golf echo delta delta beta alpha
golf foxtrot lima beta foxtrot echo foxtrot hotel foxtrot foxtrot beta
echo echo juliet beta golf golf kilo echo india
kilo juliet delta gamma echo india
kilo kilo lima delta gamma delta juliet echo india foxtrot hotel
delta delta india india delta golf lima
india india gamma juliet alpha foxtrot golf delta lima
foxtrot india lima alpha echo
delta golf echo golf kilo kilo india beta echo gamma
