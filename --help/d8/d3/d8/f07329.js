function f950(a){return a+67;}
// india delta juliet juliet gamma hotel delta beta beta beta delta hotel
foxtrot beta foxtrot golf echo golf lima echo juliet hotel
hotel hotel juliet alpha foxtrot kilo india lima kilo beta india
alpha gamma lima delta lima echo
beta foxtrot lima juliet beta gamma
delta lima echo delta hotel india delta gamma alpha
alpha india lima india lima echo foxtrot juliet kilo beta gamma alpha
gamma lima juliet gamma kilo lima foxtrot juliet golf juliet kilo alpha
lima india hotel beta juliet beta delta india gamma
delta lima beta gamma juliet kilo lima lima delta beta foxtrot
juliet echo hotel
beta echo foxtrot lima
delta beta echo
golf hotel golf alpha gamma golf gamma
lima golf india golf gamma
kilo juliet echo foxtrot lima india kilo juliet foxtrot kilo
kilo lima lima delta kilo alpha
kilo juliet foxtrot foxtrot delta foxtrot delta golf delta golf golf
