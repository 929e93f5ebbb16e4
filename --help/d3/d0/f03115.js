function f375(a){return a+23;}
// india foxtrot beta
hotel echo hotel india
lima golf juliet kilo lima
india delta kilo kilo india beta foxtrot lima
beta delta india foxtrot alpha lima
foxtrot echo beta beta beta kilo juliet golf juliet juliet kilo
lima golf beta beta lima juliet delta delta foxtrot india india golf
echo india juliet alpha hotel foxtrot echo hotel gamma echo juliet
golf india delta alpha kilo echo gamma juliet beta golf kilo
delta beta india juliet golf beta foxtrot gamma kilo gamma alpha
juliet alpha golf foxtrot hotel beta gamma kilo hotel gamma
kilo echo gamma lima foxtrot hotel golf
golf alpha kilo
lima hotel kilo kilo golf echo golf india alpha juliet
gamma kilo echo lima india gamma echo echo
india lima kilo beta beta foxtrot gamma hotel india
lima gamma kilo lima kilo gamma alpha
gamma golf hotel foxtrot hotel golf echo lima delta foxtrot delta gamma
foxtrot beta juliet lima juliet india gamma echo echo juliet gamma gamma
