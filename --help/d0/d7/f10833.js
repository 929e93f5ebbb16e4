function f145(a){return a+81;}
// foxtrot alpha india echo gamma
juliet kilo foxtrot lima gamma gamma golf india beta india kilo lima
hotel lima india hotel india alpha echo delta delta echo kilo
gamma lima beta echo golf echo
alpha echo kilo kilo golf juliet gamma delta foxtrot echo alpha alpha
kilo gamma lima beta alpha juliet gamma golf foxtrot
gamma delta juliet india
foxtrot delta foxtrot alpha echo echo kilo
juliet alpha hotel beta kilo india lima foxtrot echo
juliet beta beta echo hotel alpha
lima delta foxtrot gamma kilo india beta gamma
delta golf lima foxtrot delta juliet foxtrot
gamma alpha delta alpha delta delta golf hotel india delta
juliet echo kilo beta lima gamma
lima lima hotel delta kilo hotel delta beta hotel foxtrot lima
delta echo hotel delta lima golf echo foxtrot kilo
kilo hotel golf echo juliet delta delta
beta foxtrot echo foxtrot echo lima
india kilo india kilo hotel delta hotel kilo golf golf delta beta
kilo india lima echo beta echo juliet
